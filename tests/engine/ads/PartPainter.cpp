/*
 * Paints advertisement parts into an RGBA image on the CPU, with stb_truetype rasterising the
 * text. Draw walks a GameObject tree and hands each part to Part, which layers Fill and Text
 * calls; both end in Blend, the one place that mixes colour into existing pixels. Later paint
 * covers earlier paint, so call order is the stacking order. Part rectangles have y up from the
 * bottom-left while image rows run down from the top, so Fill and Text each flip y.
 */
#include "PartPainter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace adstest {
namespace {

// info keeps a pointer into data, so the bytes must stay alive and unmoved for as long as the font
// is used.
struct Font {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  bool ok = false;
  explicit Font(const char* path) {
    std::ifstream in(path, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), {});
    // An unreadable file leaves data empty, and the short circuit then keeps stb_truetype away
    // from it.
    ok = !data.empty() && stbtt_InitFont(&info, data.data(), 0);
  }
};

// Loaded on first use and shared by all painters; a failed load is not retried.
Font& Regular() {
  static Font f("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  return f;
}
Font& Bold() {
  static Font f("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  return f;
}

}  // namespace

PartPainter::PartPainter(int width, int height, engine::Color background) : image_(width, height, 4) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = image_.At(x, y);
      p[0] = static_cast<uint8_t>(background.r * 255);
      p[1] = static_cast<uint8_t>(background.g * 255);
      p[2] = static_cast<uint8_t>(background.b * 255);
      // Blend never touches alpha, so the image stays opaque.
      p[3] = 255;
    }
}

void PartPainter::Blend(int x, int y, engine::Color c, float coverage) {
  // Clipping here lets shapes and glyphs run past the image's edges.
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
  float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  uint8_t* p = image_.At(x, y);
  const float src[3] = {c.r, c.g, c.b};
  for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(p[k] * (1 - a) + src[k] * 255 * a));
}

// `r` in screen pixels from the bottom-left, as the parts hold it.
void PartPainter::Fill(engine::Rect r, engine::Color c, float radius) {
  // In an image 800 high, a rectangle with y 725 and height 75 starts at row 0.
  float top = image_.height - (r.y + r.height);
  // Capped at half the shorter side, so opposite corners cannot overlap.
  radius = std::min({radius, r.width / 2, r.height / 2});
  for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(top + r.height)); ++y)
    for (int x = static_cast<int>(std::floor(r.x)); x < static_cast<int>(std::ceil(r.x + r.width)); ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Distance outside the rounded rectangle, for a one-pixel soft edge.
      float qx = std::abs(px - (r.x + r.width / 2)) - (r.width / 2 - radius);
      float qy = std::abs(py - (top + r.height / 2)) - (r.height / 2 - radius);
      float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      // Signed distance to the outline, negative inside.
      float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
      // A pixel centre half a pixel inside gets full coverage, one on the outline 0.5, one half a
      // pixel outside none, so edges on whole pixels stay sharp.
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, c, coverage);
    }
}

// Draws a single line centred in r, without wrapping or kerning; without a usable font it draws
// nothing.
void PartPainter::Text(const std::string& text, engine::Rect r, engine::Color c, float pixels, bool bold) {
  Font& f = bold ? Bold() : Regular();
  if (!f.ok || text.empty()) return;
  float scale = stbtt_ScaleForPixelHeight(&f.info, pixels);
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
  float width = 0;
  // The full width is needed before the first glyph can be placed.
  for (char ch : text) {
    int advance, lsb;
    stbtt_GetCodepointHMetrics(&f.info, static_cast<unsigned char>(ch), &advance, &lsb);
    width += advance * scale;
  }
  float top = image_.height - (r.y + r.height);
  float x = r.x + (r.width - width) / 2;
  // descent is negative below the baseline, so ascent - descent is the full line height.
  float baseline = top + (r.height - (ascent - descent) * scale) / 2 + ascent * scale;
  for (char ch : text) {
    int cp = static_cast<unsigned char>(ch);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The offsets run from the pen position on the baseline to the bitmap's top-left. A blank
    // glyph such as a space has zero size, so only its advance counts.
    unsigned char* bitmap = stbtt_GetCodepointBitmap(&f.info, scale, scale, cp, &w, &h, &xoff, &yoff);
    for (int by = 0; by < h; ++by)
      for (int bx = 0; bx < w; ++bx)
        Blend(static_cast<int>(x) + xoff + bx, static_cast<int>(baseline) + yoff + by, c, bitmap[by * w + bx] / 255.0f);
    stbtt_FreeBitmap(bitmap, nullptr);
    int advance, lsb;
    stbtt_GetCodepointHMetrics(&f.info, cp, &advance, &lsb);
    x += advance * scale;
  }
}

void PartPainter::Part(const engine::AdPart& part) {
  using Role = engine::AdPart::Role;
  if (part.role == Role::Panel || part.role == Role::Button || part.role == Role::Strip) {
    float unit = part.fontSize / 20.0f;  // the layout unit, from the label size the part was given
    engine::Rect shadow = part.rect;
    // With y up, subtracting drops the shadow: 4 pixels at font size 20, and never less than 2.
    shadow.y -= 4 * std::max(unit, 0.5f);
    Fill(shadow, engine::Color(0, 0, 0, 0.25f), part.cornerRadius);
  }
  Fill(part.rect, part.fill, part.cornerRadius);
  if (part.role == Role::Button || part.role == Role::Panel) {
    // The lighter top edge.
    engine::Rect edge{part.rect.x + part.cornerRadius, part.rect.yMax() - 3, part.rect.width - 2 * part.cornerRadius, 3};
    // Inset by the corner radius at both ends, so the square strip stays off the rounded corners.
    Fill(edge, engine::Color(1, 1, 1, 0.35f), 0);
  }
  Text(part.text, part.rect, part.textColor, part.fontSize, part.bold);
}

// An inactive object hides its whole subtree. Parents are painted before their children, and an
// object without a part still has its children visited.
void PartPainter::Draw(const engine::GameObject& root) {
  if (!root.activeInHierarchy()) return;
  if (auto* part = root.GetComponent<engine::AdPart>()) Part(*part);
  for (engine::Transform* child : root.transform()->children()) Draw(*child->gameObject());
}

}  // namespace adstest
