#pragma once
// Turns laid-out text into glyph quads: each character's picture from the font's cache at the
// pixel size the text covers on the screen; a character the font cannot draw at all becomes a
// hollow box, so nothing the player should read silently disappears.

#include "engine/ui/draw/TextLayout.h"
#include "engine/ui/widgets/UIFont.h"
#include "engine/ui/draw/UiMesh.h"

namespace engine {

class GlyphQuads {
 public:
  // `topLeft` is where the layout's top-left corner goes; `pixelsPerUnit` the screen pixels one
  // local unit covers.
  static void Add(UiMesh& mesh, UIFont& font, const TextLayout& layout, Vector2 topLeft, float size,
                  float pixelsPerUnit, Color color);
};

}  // namespace engine
