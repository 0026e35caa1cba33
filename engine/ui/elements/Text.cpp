/*
 * Lays out and draws a string held in two copies: text_ is what was asked for, shown_ what is
 * drawn and measured. Setters mark the element dirty, Rebuild copies text_ to shown_, and OnFill
 * then builds the layout and emits its glyphs. preferredSize() reads shown_ too, so it reflects
 * new text only after a refresh.
 */
#include "engine/ui/elements/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw/GlyphQuads.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/draw/TextLayout.h"
#include "engine/ui/draw/Utf8.h"

namespace engine {

Text::Text() : font_(UIFont::Regular()) {}

void Text::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetFont(UIFontRef font) {
  font_ = std::move(font);
  SetAllDirty();
}

void Text::SetFontStyle(FontStyle s) {
  style_ = s;
  SetAllDirty();
}

void Text::SetFontSize(int size) {
  fontSize_ = std::max(1, size);
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor a) {
  alignment_ = a;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float s) {
  lineSpacing_ = s;
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalOverflow o) {
  hOverflow_ = o;
  SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalOverflow o) {
  vOverflow_ = o;
  SetVerticesDirty();
}

void Text::Rebuild() {
  if (verticesDirty_ || layoutDirty_) shown_ = text_;
}

UIFontRef Text::UsedFont() const {
  // Bold replaces only a missing or regular font; any other chosen font is kept.
  if (style_ == FontStyle::Bold && (!font_ || font_->name() == UIFont::kRegular)) return UIFont::Bold();
  return font_;
}

Vector2 Text::preferredSize() const {
  UIFontRef font = UsedFont();
  if (!font) return {0, 0};
  float size = static_cast<float>(fontSize_);
  float spacing = font->LineHeight(size) * (lineSpacing_ - 1);
  // A wrap width of 0, as OnFill passes for overflow, measures the lines unwrapped.
  return TextLayout::Build(*font, Utf8::Decode(shown_), size, 0, TextAlignment::Left, spacing).size;
}

void Text::OnFill(UiMesh& mesh, float ppu) {
  RectTransform* rt = rectTransform();
  UIFontRef font = UsedFont();
  if (!rt || !font || shown_.empty()) return;
  Rect r = rt->rect();
  int a = static_cast<int>(alignment_);
  // The anchor number is read as a grid of three columns: 5 gives column 2, right, and row 1,
  // middle.
  int col = a % 3, row = a / 3;
  TextAlignment align = col == 0 ? TextAlignment::Left : col == 1 ? TextAlignment::Center : TextAlignment::Right;
  float size = static_cast<float>(fontSize_);
  float line = font->LineHeight(size);
  // Extra space beyond the line height: a line of 20 at spacing 1.5 adds 10.
  float spacing = line * (lineSpacing_ - 1);
  float wrap = hOverflow_ == HorizontalOverflow::Wrap ? r.width : 0;
  int maxLines = 0;
  // The last line needs no gap below it, hence the added spacing: height 70, lines of 20 and gaps
  // of 5 give 75 / 25, three lines. The small term keeps rounding from losing an exact fit.
  if (vOverflow_ == VerticalOverflow::Truncate) {
    // At least the first line shows, even when the rectangle is lower than the font.
    maxLines = line + spacing > 0 ? static_cast<int>(std::floor((r.height + spacing) / (line + spacing) + 0.001f)) : 1;
    maxLines = std::max(maxLines, 1);
  }
  TextLayout l = TextLayout::Build(*font, Utf8::Decode(shown_), size, wrap, align, spacing, maxLines);
  // Wrapped lines are aligned within the full width, so the block starts at the left edge;
  // unwrapped text is placed by its own width.
  float left = wrap > 0 ? r.x : col == 0 ? r.x : col == 1 ? r.center().x - l.size.x / 2 : r.xMax() - l.size.x;
  // Text runs downwards from here, so bottom alignment starts one text height above the lower
  // edge.
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + l.size.y / 2 : r.y + l.size.y;
  GlyphQuads::Add(mesh, *font, l, {left, top}, size, ppu, DrawColor());
}

}  // namespace engine
