/*
 * Gates the three refresh requests of the text element by one flag and decodes character escapes
 * with a regular expression.
 */
#include "LittleGame/GameMath/scripts/TextUnicode.h"

#include <cctype>

#include "engine/ui/draw/Utf8.h"

TextUnicode::TextUnicode() : regexp(R"(\\u(.{4}))") {}

void TextUnicode::SetLayoutDirty() {
  if (!disableDirty) Text::SetLayoutDirty();
}

void TextUnicode::SetVerticesDirty() {
  if (!disableDirty) Text::SetVerticesDirty();
}

void TextUnicode::SetMaterialDirty() {
  if (!disableDirty) Text::SetMaterialDirty();
}

std::string TextUnicode::Decode(const std::string& text) const {
  std::string out;
  auto last = text.cbegin();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), regexp); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const std::string value = m[1].str();  // "Value"
    bool hex = true;
    for (char c : value) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    out.append(last, m[0].first);
    out += hex ? engine::Utf8::Encode(static_cast<char32_t>(std::stoul(value, nullptr, 16))) : m[0].str();
    last = m[0].second;
  }
  out.append(last, text.cend());
  return out;
}
