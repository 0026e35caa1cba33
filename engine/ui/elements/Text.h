#pragma once
// An interface element showing text literally, in a DejaVu font (bold with the Bold style), at
// a font size in canvas units, aligned in its rectangle by one of nine anchors, wrapped at the
// rectangle's width unless told to overflow. Characters the font lacks show as its box.
// What is shown follows the text at the next refresh after a change asks for one (see
// Graphic): a subclass that ignores the requests holds the shown text as it is.

#include <string>

#include "engine/render/TextMesh.h"  // TextAnchor and FontStyle, shared with 3D text
#include "engine/ui/elements/Graphic.h"
#include "engine/ui/widgets/UIFont.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  Text();
  Text(const Text&) = default;

  const std::string& text() const { return text_; }
  virtual void SetText(const std::string& text);
  // The text on the screen (the text as of the last refresh).
  const std::string& shownText() const { return shown_; }

  const UIFontRef& font() const { return font_; }
  void SetFont(UIFontRef font);
  FontStyle fontStyle() const { return style_; }
  void SetFontStyle(FontStyle s);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  void SetHorizontalOverflow(HorizontalOverflow o);
  void SetVerticalOverflow(VerticalOverflow o);

  bool SnapsToPixels() const override { return true; }
  // The size the shown text takes (width of the widest line, height of the lines).
  Vector2 preferredSize() const;

 protected:
  void Rebuild() override;
  void OnFill(UiMesh& mesh, float pixelsPerUnit) override;

 private:
  UIFontRef UsedFont() const;

  std::string text_, shown_;
  UIFontRef font_;
  FontStyle style_ = FontStyle::Normal;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
};

}  // namespace engine
