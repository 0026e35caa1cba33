#pragma once
// A text element for icon-font labels: it can hold its shown text still (disableDirty), and
// Decode turns "\uXXXX" escapes into their characters.

#include <regex>
#include <string>

#include "engine/ui/elements/Text.h"

class TextUnicode : public engine::Text {
 public:
  TextUnicode();
  TextUnicode(const TextUnicode&) = default;

  // While set, requests to refresh the layout, the vertices or the material are ignored.
  void SetDisableDirty(bool on) { disableDirty = on; }
  void SetLayoutDirty() override;
  void SetVerticesDirty() override;
  void SetMaterialDirty() override;

  // Replaces each backslash, "u" and four hexadecimal digits by the character of that code;
  // an escape whose four characters are not all hexadecimal stays as it is.
  std::string Decode(const std::string& text) const;

 private:
  bool disableDirty = false;
  std::regex regexp;  // a backslash, u, and four characters: the group "Value"
};
