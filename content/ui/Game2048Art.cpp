/*
 * Hands the material registry one drawing function per tile value and two for the plain squares,
 * so pictures are made by the functions and not by the registering call itself. A tile takes its
 * colours from its value, is painted as a rounded square in a UiImage, gets its number copied in
 * from the font atlas pixel by pixel, and goes into a texture turned half a turn. The cell and the
 * board skip the number and are stored upright. Both routes end in the same unlit transparent
 * material, named after its registry path.
 */
#include "content/ui/Game2048Art.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/draw/UiImage.h"
#include "engine/ui/draw/UiPainter.h"

namespace content {
namespace {

using namespace engine;

// Side of each picture in pixels. The digit heights in TileMaterial are chosen against this size,
// so the two must change together.
constexpr int kPicture = 128;
constexpr float kCorner = 16;

// The colours of one tile: fill paints the rounded square, ink the digits.
struct TileLook {
  Color fill;
  Color ink;
};

// Warm creams for the small tiles, oranges and reds as they grow, golds from 128 on, and deep
// blues past 2048.
TileLook LookOf(int value) {
  const Color dark = Color::Hex(0x5B4636), light = Color::Hex(0xFFFDF8);
  switch (value) {
    case 2: return {Color::Hex(0xF3E9DC), dark};
    case 4: return {Color::Hex(0xEFDFC2), dark};
    case 8: return {Color::Hex(0xF4B17A), light};
    case 16: return {Color::Hex(0xF59563), light};
    case 32: return {Color::Hex(0xF67C5F), light};
    case 64: return {Color::Hex(0xF2603B), light};
    case 128: return {Color::Hex(0xEDCF72), light};
    case 256: return {Color::Hex(0xEDCC61), light};
    case 512: return {Color::Hex(0xEDC850), light};
    case 1024: return {Color::Hex(0xEDC53F), light};
    case 2048: return {Color::Hex(0xEDC22E), light};
    // Of the doubled values past 2048, 4096 to 16384 take the lighter blue and 32768 to 131072 the
    // darker one.
    default: return {Color::Hex(value <= 16384 ? 0x3C6E9E : 0x2B3A67), light};
  }
}

// Writes `text` centred on the picture, `height` pixels high from the lowest to the highest ink.
void Write(UiImage& img, const std::string& text, float height, Color ink) {
  const std::shared_ptr<Font> font = Font::Default(true);
  // Without a font or its atlas the tile stays a plain coloured square.
  if (!font || !font->atlas()) return;
  const std::vector<uint32_t> codepoints = Font::DecodeUtf8(text);
  // Both start at 0, the baseline, so the measured span includes the baseline even when no glyph
  // touches it.
  float top = 0, bottom = 0;
  for (uint32_t c : codepoints) {
    top = std::max(top, font->Glyph(c).y1);
    bottom = std::min(bottom, font->Glyph(c).y0);
  }
  // Empty text, or glyphs without ink, would give a span of zero and a division by zero in the
  // next step.
  if (top <= bottom) return;
  // Turns font units into pixels, so that the tallest span of this text is exactly `height`
  // pixels.
  const float scale = height / (top - bottom);
  const float width = font->MeasureLine(codepoints) * scale;
  float pen = (static_cast<float>(img.width()) - width) / 2;
  // Picture rows run down: the baseline sits so that the ink is centred.
  const float baseline = static_cast<float>(img.height()) / 2 + (top + bottom) / 2 * scale;
  const Texture2D& atlas = *font->atlas();
  for (uint32_t c : codepoints) {
    const Font::GlyphInfo& g = font->Glyph(c);
    const float left = pen + g.x0 * scale, right = pen + g.x1 * scale;
    const float upper = baseline - g.y1 * scale, lower = baseline - g.y0 * scale;
    // Whole pixel rows and columns that the glyph's box touches; those whose centre lies outside
    // it are dropped by the range test below.
    for (int py = static_cast<int>(upper); py <= static_cast<int>(lower); ++py)
      for (int px = static_cast<int>(left); px <= static_cast<int>(right); ++px) {
        const float s = (static_cast<float>(px) + 0.5f - left) / (right - left);
        // t runs from 0 at the glyph's lower edge to 1 at its upper edge, against the direction of
        // the picture's rows, because v0 belongs to y0, the bottom of the glyph.
        const float t = (lower - static_cast<float>(py) - 0.5f) / (lower - upper);
        if (s < 0 || s > 1 || t < 0 || t > 1) continue;
        const float coverage = atlas.GetPixelBilinear(g.u0 + (g.u1 - g.u0) * s, g.v0 + (g.v1 - g.v0) * t).a;
        if (coverage <= 0) continue;
        const Color under = img.GetPixel(px, py);
        Color out = Color::Lerp(under, ink, coverage);
        // Keeps the more opaque of the two alphas: over the solid fill the tile stays opaque, so
        // the soft edges of a digit cut no holes in it.
        out.a = std::max(under.a, coverage);
        img.SetPixel(px, py, out);
      }
    // Moves by the glyph's advance and not its ink width, matching the width that MeasureLine used
    // for centring.
    pen += g.advance * scale;
  }
}

// The picture into a texture turned half a turn: the texture's rows run from the bottom, and
// the tile's own half turn brings the picture back upright.
std::shared_ptr<Texture2D> TurnedTexture(const UiImage& img, const std::string& name) {
  auto texture = std::make_shared<Texture2D>(img.width(), img.height());
  texture->name = name;
  // Mirrors only x. Keeping row y as it is already flips the picture vertically, since texture
  // rows count from the bottom, and the two flips make a half turn: the picture's top left pixel
  // (0, 0) lands at (127, 0), the texture's bottom right.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) texture->SetPixel(img.width() - 1 - x, y, img.GetPixel(x, y));
  texture->Apply();
  return texture;
}

// For squares that are not turned: only the row order is reversed, so the picture's top left pixel
// (0, 0) lands at (0, 127), the texture's top left.
std::shared_ptr<Texture2D> UprightTexture(const UiImage& img, const std::string& name) {
  auto texture = std::make_shared<Texture2D>(img.width(), img.height());
  texture->name = name;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) texture->SetPixel(x, img.height() - 1 - y, img.GetPixel(x, y));
  texture->Apply();
  return texture;
}

std::shared_ptr<Material> Textured(std::shared_ptr<Texture2D> texture, const std::string& name) {
  auto m = Material::Create("Unlit/Transparent");
  m->name = name;
  m->SetMainTexture(std::move(texture));
  return m;
}

// Builds the whole tile: fill first, then the digits blended over it, then the turned copy.
std::shared_ptr<Material> TileMaterial(int value, const std::string& path) {
  const TileLook look = LookOf(value);
  UiImage img(kPicture, kPicture);
  UiPainter(img).FillRoundedRect({0, 0, kPicture, kPicture}, kCorner, look.fill);
  const std::string text = std::to_string(value);
  // Fewer digits write larger; six still fit inside the corners.
  const float heights[] = {0, 56, 52, 44, 36, 29, 24};
  Write(img, text, heights[std::min<size_t>(text.size(), 6)], look.ink);
  return Textured(TurnedTexture(img, path), path);
}

std::shared_ptr<Material> PlainMaterial(Color fill, float corner, const std::string& path) {
  UiImage img(kPicture, kPicture);
  UiPainter(img).FillRoundedRect({0, 0, kPicture, kPicture}, corner, fill);
  return Textured(UprightTexture(img, path), path);
}

}  // namespace

void RegisterGame2048Art() {
  // Doubling from 2 to 131072 gives 17 materials. A path that is already registered is left alone,
  // so calling this again is harmless. The value and path are captured by copy because the loop's
  // own variables are gone once it moves on.
  for (int value = 2; value <= kGame2048HighestTile; value *= 2) {
    const std::string path = "Materials/" + std::to_string(value);
    if (!MaterialRegistry::Has(path))
      MaterialRegistry::Register(path, [value, path] { return TileMaterial(value, path); });
  }
  if (!MaterialRegistry::Has(kGame2048CellMaterial))
    MaterialRegistry::Register(kGame2048CellMaterial,
                               [] { return PlainMaterial(Color::Hex(0xD8C8B4), kCorner, kGame2048CellMaterial); });
  if (!MaterialRegistry::Has(kGame2048BoardMaterial))
    MaterialRegistry::Register(kGame2048BoardMaterial,
                               [] { return PlainMaterial(Color::Hex(0xB39B82), 8, kGame2048BoardMaterial); });
}

}  // namespace content
