#pragma once
// Lays text out in lines: word wrapping at a width, explicit line breaks ("\n"), alignment and
// kerning. Text is shown literally: no markup is interpreted.
// Coordinates are layout units relative to the top-left corner of the text block, y up, so
// baselines are negative.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"  // TextAlignment, shared with 3D text

namespace engine {

class UIFont;

class TextLayout {
 public:
  struct PlacedGlyph {
    char32_t c = 0;
    float x = 0;         // pen position
    float baseline = 0;  // y of the baseline
    int line = 0;
  };
  struct Line {
    size_t first = 0, count = 0;  // into glyphs
    float width = 0;
    float baseline = 0;
  };

  // maxWidth <= 0: no wrapping. maxLines <= 0: any number. Lines are aligned within maxWidth
  // when it is given, else within the widest line.
  static TextLayout Build(const UIFont& font, std::u32string_view text, float size, float maxWidth = 0,
                          TextAlignment alignment = TextAlignment::Left, float lineSpacing = 0, int maxLines = 0);

  std::vector<PlacedGlyph> glyphs;
  std::vector<Line> lines;
  Vector2 size{0, 0};  // width of the widest line (or maxWidth), total height
  bool truncated = false;  // maxLines cut the text
};

}  // namespace engine
