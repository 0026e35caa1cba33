/*
 * Works in two passes: the text is first broken into rows of code points, then each row is
 * measured, aligned and turned into pen positions with the same advances and kerning. The row
 * limit applies between the passes, so dropped rows count neither for the widest line nor for the
 * height.
 */
#include "engine/ui/draw/TextLayout.h"

#include <algorithm>

#include "engine/ui/widgets/UIFont.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

TextLayout TextLayout::Build(const UIFont& font, std::u32string_view text, float size, float maxWidth,
                             TextAlignment alignment, float lineSpacing, int maxLines) {
  TextLayout out;
  float lineHeight = font.LineHeight(size);
  float ascent = font.Ascent(size);

  // First break the text into lines of code points.
  std::vector<std::u32string> rows;
  std::u32string current;
  float currentWidth = 0;
  auto width = [&](std::u32string_view s) {
    float w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      w += font.Advance(s[i], size);
      if (i + 1 < s.size()) w += font.Kerning(s[i], s[i + 1], size);
    }
    return w;
  };
  // Trailing spaces go before the row is measured, so they do not shift right-aligned or centred
  // lines.
  auto flush = [&] {
    while (!current.empty() && IsSpace(current.back())) current.pop_back();
    rows.push_back(current);
    current.clear();
    currentWidth = 0;
  };
  size_t i = 0;
  while (i < text.size()) {
    char32_t c = text[i];
    if (c == U'\r') {
      ++i;
      continue;
    }
    if (c == U'\n') {
      flush();
      ++i;
      continue;
    }
    if (maxWidth <= 0) {
      current += c;
      ++i;
      continue;
    }
    // A word with the spaces before it.
    size_t j = i;
    while (j < text.size() && IsSpace(text[j])) ++j;
    while (j < text.size() && !IsSpace(text[j]) && text[j] != U'\n') ++j;
    std::u32string_view word = text.substr(i, j - i);
    // The joined string is measured whole, because the kerning between the line's last character
    // and the word's first counts too.
    float w = width(std::u32string(current) + std::u32string(word)) ;
    if (w <= maxWidth || current.empty()) {
      if (w <= maxWidth) {
        current += word;
        currentWidth = w;
        i = j;
        continue;
      }
      // A word wider than the line on its own: break it where it must.
      size_t k = i;
      // A character that overflows ends the row and is tried again on the empty one, where it is
      // accepted at any width; without that exception a very narrow maxWidth would loop forever.
      while (k < j) {
        std::u32string trial = current + text[k];
        if (!current.empty() && width(trial) > maxWidth) {
          flush();
          continue;
        }
        current = trial;
        ++k;
      }
      i = j;
      continue;
    }
    // The word is not consumed here: the next round meets it with an empty line and either places
    // or breaks it. With 10-unit characters, no kerning and a limit of 30, "ab cd" measures 50, so
    // "ab" is flushed and "cd" starts the next row.
    flush();
    // The next line starts at the word, without its leading spaces.
    while (i < text.size() && IsSpace(text[i])) ++i;
  }
  // Empty text still gives one empty row, and "a\n" gives two, the second empty.
  if (!current.empty() || rows.empty() || (!text.empty() && text.back() == U'\n')) flush();
  (void)currentWidth;

  if (maxLines > 0 && static_cast<int>(rows.size()) > maxLines) {
    rows.resize(maxLines);
    out.truncated = true;
  }

  float widest = 0;
  std::vector<float> widths;
  for (auto& r : rows) {
    widths.push_back(width(r));
    widest = std::max(widest, widths.back());
  }
  float alignWidth = maxWidth > 0 ? maxWidth : widest;
  for (size_t li = 0; li < rows.size(); ++li) {
    Line line;
    line.first = out.glyphs.size();
    line.width = widths[li];
    // With ascent 16, line height 20 and spacing 4, the baselines are -16, -40 and -64, and the
    // block is 68 high.
    line.baseline = -ascent - li * (lineHeight + lineSpacing);
    float x = alignment == TextAlignment::Left    ? 0
              : alignment == TextAlignment::Right ? alignWidth - line.width
                                                  : (alignWidth - line.width) / 2;
    const auto& r = rows[li];
    for (size_t k = 0; k < r.size(); ++k) {
      out.glyphs.push_back({r[k], x, line.baseline, static_cast<int>(li)});
      x += font.Advance(r[k], size);
      if (k + 1 < r.size()) x += font.Kerning(r[k], r[k + 1], size);
    }
    line.count = out.glyphs.size() - line.first;
    out.lines.push_back(line);
  }
  float n = static_cast<float>(rows.size());
  out.size = {alignWidth, n * lineHeight + std::max(0.0f, n - 1) * lineSpacing};
  return out;
}

}  // namespace engine
