/*
 * Lays out text according to the overflow mode and draws it as glyph quads, with optional shadow
 * or outline copies beneath. Setters that affect the layout call Invalidate, and Layout rebuilds
 * the cached result when it is next needed. Modes whose size follows the text rebuild at once,
 * because width_ and height_ must already be right when others read them.
 */
#include "engine/ui/widgets/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw/GlyphQuads.h"
#include "engine/ui/draw/Utf8.h"

namespace engine {

UILabel::UILabel() : font_(UIFont::Regular()) { Invalidate(); }

void UILabel::Invalidate() {
  dirty_ = true;
  if (overflow_ == Overflow::ResizeFreely) {
    const TextLayout& l = Layout();
    // Rounded up to whole units, so 41.2 becomes 42.
    width_ = std::ceil(l.size.x);
    height_ = std::ceil(l.size.y);
  } else if (overflow_ == Overflow::ResizeHeight) {
    height_ = std::ceil(Layout().size.y);
  }
}

void UILabel::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void UILabel::SetFont(UIFontRef font) {
  font_ = std::move(font);
  Invalidate();
}

void UILabel::SetFontSize(int size) {
  fontSize_ = std::max(1, size);
  Invalidate();
}

void UILabel::SetAlignment(TextAlignment a) {
  alignment_ = a;
  Invalidate();
}

void UILabel::SetOverflow(Overflow o) {
  overflow_ = o;
  Invalidate();
}

void UILabel::SetSpacingY(float s) {
  spacingY_ = s;
  Invalidate();
}

void UILabel::SetMaxLineCount(int n) {
  maxLines_ = std::max(0, n);
  Invalidate();
}

void UILabel::SetEffect(Effect e, Color c, Vector2 distance) {
  // No Invalidate: effects reuse the same layout and change neither the line breaks nor the size.
  effect_ = e;
  effectColor_ = c;
  effectDistance_ = distance;
}

void UILabel::SetWidth(float w) {
  if (overflow_ == Overflow::ResizeFreely) return;  // the text decides
  UIWidget::SetWidth(w);
  Invalidate();
}

void UILabel::SetHeight(float h) {
  if (overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight) return;
  UIWidget::SetHeight(h);
  Invalidate();
}

float UILabel::finalFontSize() const {
  // Called for its side effect of bringing usedSize_ up to date.
  Layout();
  return usedSize_;
}

const TextLayout& UILabel::Layout() const {
  if (!dirty_) return layout_;
  dirty_ = false;
  usedSize_ = static_cast<float>(fontSize_);
  // A font name that was not found leaves a null font; the label is then empty.
  if (!font_) {
    layout_ = TextLayout();
    return layout_;
  }
  std::u32string cps = Utf8::Decode(text_);
  float size = static_cast<float>(fontSize_);
  switch (overflow_) {
    case Overflow::ResizeFreely:
      layout_ = TextLayout::Build(*font_, cps, size, 0, alignment_, spacingY_, maxLines_);
      break;
    case Overflow::ResizeHeight:
      layout_ = TextLayout::Build(*font_, cps, size, width_, alignment_, spacingY_, maxLines_);
      break;
    case Overflow::ShrinkContent:
      for (;;) {
        layout_ = TextLayout::Build(*font_, cps, size, width_, alignment_, spacingY_, maxLines_);
        float widest = 0;
        for (auto& line : layout_.lines) widest = std::max(widest, line.width);
        // Shrinks in steps of 1 until both height and widest line fit, with a small tolerance for
        // rounding. At size 4 or below it stops, even if the text still overflows.
        if ((layout_.size.y <= height_ + 0.01f && widest <= width_ + 0.01f) || size <= 4) break;
        size -= 1;
      }
      usedSize_ = size;
      break;
    case Overflow::ClampContent: {
      float line = font_->LineHeight(size) + spacingY_;
      // The last line needs no spacing after it, so one spacing is added to the height: with
      // height 50, spacing 2 and 24-unit lines, 52 / 26 gives 2 lines, where 50 / 26 would give 1.
      int fit = line > 0 ? static_cast<int>(std::floor((height_ + spacingY_) / line + 0.001f)) : 0;
      fit = std::max(fit, 0);
      int limit = maxLines_ > 0 ? std::min(maxLines_, fit) : fit;
      // Zero fitting lines must not reach Build, where a line count of 0 stands for no limit.
      layout_ = limit > 0 ? TextLayout::Build(*font_, cps, size, width_, alignment_, spacingY_, limit) : TextLayout();
      break;
    }
  }
  return layout_;
}

void UILabel::MakePixelPerfect() {
  if (overflow_ == Overflow::ResizeFreely) {
    Invalidate();
    return;
  }
  const TextLayout& l = Layout();
  width_ = std::ceil(l.size.x);
  height_ = std::ceil(l.size.y);
  // The new width may change wrapping or fitting, so the next use lays the text out again.
  dirty_ = true;
}

void UILabel::FillText(UiMesh& mesh, float ppu, Vector2 offset, Color color) const {
  const TextLayout& l = Layout();
  if (!font_ || l.glyphs.empty()) return;
  Rect r = localRect();
  Vector2 pv = PivotOffset(pivot_);
  // The pivot decides which edge of the text block is held: top at 1, bottom at 0, otherwise the
  // middle. A 24-unit block in a rectangle centred on 0 gets its top at 12.
  float top = pv.y >= 1 ? r.yMax() : pv.y <= 0 ? r.y + l.size.y : r.center().y + l.size.y / 2;
  float left = r.x;
  // Splits what rounding up the width added: 42 against 41.2 shifts the text by 0.4.
  if (overflow_ == Overflow::ResizeFreely) left = r.x + (r.width - l.size.x) * 0.5f;
  GlyphQuads::Add(mesh, *font_, l, {left + offset.x, top + offset.y}, usedSize_, ppu, color);
}

void UILabel::OnFill(UiMesh& mesh, float ppu) {
  Color c = DrawColor();
  if (effect_ != Effect::None) {
    Color e = effectColor_;
    // The effect fades with the label: 0.5 on a half-transparent label gives 0.25.
    e.a *= c.a;
    if (effect_ == Effect::Shadow) {
      FillText(mesh, ppu, effectDistance_, e);
    } else {
      Vector2 d = effectDistance_;
      for (Vector2 o : {Vector2(d.x, d.y), Vector2(-d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, -d.y)})
        FillText(mesh, ppu, o, e);
    }
  }
  // Added last, so the text lies over its effect copies.
  FillText(mesh, ppu, {0, 0}, c);
}

}  // namespace engine
