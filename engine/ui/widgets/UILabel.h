#pragma once
// A line or block of text. The text is shown literally (no markup), in a DejaVu font by
// default, at a font size in layout units, in the label's colour, aligned left, centre or
// right. Characters the font lacks show as the font's missing-glyph box.
// Overflow decides the size:
// - ResizeFreely (default): the widget takes the size of the text; no wrapping;
// - ResizeHeight: wraps at the widget's width, the height follows the text;
// - ShrinkContent: wraps at the width and shrinks the font until the text fits the rectangle;
// - ClampContent: wraps at the width and drops the lines that do not fit.
// Text is rasterised at the size it covers on the screen, so it is crisp on every screen.

#include <string>

#include "engine/ui/draw/TextLayout.h"
#include "engine/ui/widgets/UIFont.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

class UILabel : public UIWidget {
 public:
  enum class Overflow { ResizeFreely, ResizeHeight, ShrinkContent, ClampContent };
  enum class Effect { None, Shadow, Outline };

  UILabel();
  UILabel(const UILabel&) = default;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  const UIFontRef& font() const { return font_; }
  void SetFont(UIFontRef font);
  // "DejaVuSans", "DejaVuSans-Bold", ...
  void SetFontName(const std::string& name) { SetFont(UIFont::Find(name)); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a);
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow o);
  float spacingY() const { return spacingY_; }
  void SetSpacingY(float s);
  int maxLineCount() const { return maxLines_; }
  void SetMaxLineCount(int n);
  Effect effect() const { return effect_; }
  void SetEffect(Effect e, Color c = Color(0, 0, 0, 0.5f), Vector2 distance = {1, -1});

  void SetWidth(float w) override;
  void SetHeight(float h) override;

  // The laid-out text (recomputed when anything it depends on changed).
  const TextLayout& Layout() const;
  Vector2 printedSize() const { return Layout().size; }
  // The font size used after shrinking (the font size unless ShrinkContent shrank it).
  float finalFontSize() const;

  void MakePixelPerfect() override;
  bool SnapsToPixels() const override { return true; }
  void OnFill(UiMesh& mesh, float pixelsPerUnit) override;

 private:
  void Invalidate();
  void FillText(UiMesh& mesh, float pixelsPerUnit, Vector2 offset, Color color) const;

  std::string text_;
  UIFontRef font_;
  int fontSize_ = 20;
  TextAlignment alignment_ = TextAlignment::Center;
  Overflow overflow_ = Overflow::ResizeFreely;
  float spacingY_ = 0;
  int maxLines_ = 0;
  Effect effect_ = Effect::None;
  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};

  mutable bool dirty_ = true;
  mutable TextLayout layout_;
  mutable float usedSize_ = 20;
};

}  // namespace engine
