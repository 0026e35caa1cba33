/*
 * Walks the glyphs of a finished layout and adds one textured rectangle per visible glyph to the
 * mesh, or four thin strips where the font has no picture.
 */
#include "engine/ui/draw/GlyphQuads.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GlyphQuads::Add(UiMesh& mesh, UIFont& font, const TextLayout& layout, Vector2 topLeft, float size, float ppu,
                     Color color) {
  // A size of 20 at 1.5 pixels per unit asks for 30-pixel glyphs, so k is 2/3. When the clamp
  // changes px, k still scales the picture back to `size`.
  int px = std::clamp(static_cast<int>(std::lround(size * std::max(ppu, 0.01f))), 4, 256);
  float k = size / px;  // local units per glyph pixel
  const UiImageRef& tex = font.texture();
  for (const auto& g : layout.glyphs) {
    UIFont::Glyph G = font.GetGlyph(g.c, px);
    // Pens sit on the glyph pixel grid, so glyph pictures meet screen pixels edge to edge.
    Vector2 pen{std::round((topLeft.x + g.x) / k) * k, std::round((topLeft.y + g.baseline) / k) * k};
    if (G.visible) {
      mesh.AddRect(tex, {pen.x + G.left * k, pen.y + (G.top - G.height) * k, G.width * k, G.height * k}, G.uvMin,
                   G.uvMax, color);
      continue;
    }
    if (G.found || g.c == U' ' || g.c == U'\t' || g.c == 0xA0) continue;
    float w = font.Advance(g.c, size) * 0.8f, h = font.Ascent(size) * 0.8f, t = std::max(size * 0.06f, k);
    // One texture coordinate for all corners gives the strips a flat colour.
    Vector2 uv = font.SolidUv();
    float x = pen.x + w * 0.1f;
    mesh.AddRect(tex, {x, pen.y, w, t}, uv, uv, color);
    mesh.AddRect(tex, {x, pen.y + h - t, w, t}, uv, uv, color);
    mesh.AddRect(tex, {x, pen.y, t, h}, uv, uv, color);
    mesh.AddRect(tex, {x + w - t, pen.y, t, h}, uv, uv, color);
  }
}

}  // namespace engine
