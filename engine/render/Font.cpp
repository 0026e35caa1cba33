// stb_truetype is compiled here for this file only (STBTT_STATIC), so other modules that bake
// fonts of their own cannot clash with it.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC

#include "engine/render/Font.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

// Keeps stb's type out of the header. The stbtt_fontinfo points into data_, so those bytes must
// stay unchanged for as long as the font is used.
struct Font::Info {
  stbtt_fontinfo font;
};

namespace {

// Both ends are included.
struct Range {
  uint32_t first, last;
};
const Range kRanges[] = {
    {0x20, 0x7E},     {0xA0, 0x17F},   {0x2000, 0x206F}, {0x20AC, 0x20AC},
    {0x2190, 0x2193}, {0x25A0, 0x25A1}, {0x2605, 0x2606}, {0x2665, 0x2665},
};
constexpr int kAtlasSize = 1024;

}  // namespace

// Defined here because unique_ptr needs the complete Info to delete it.
Font::~Font() = default;

std::filesystem::path Font::DejaVuPath(bool bold) {
  return std::filesystem::path("/usr/share/fonts/truetype/dejavu") / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

std::shared_ptr<Font> Font::Default(bool bold) {
  static std::mutex mutex;
  static std::shared_ptr<Font> fonts[2];
  static bool tried[2] = {false, false};
  // Held during the load as well, so a second thread waits for the result and does not bake the
  // same font again.
  std::lock_guard<std::mutex> lock(mutex);
  int i = bold ? 1 : 0;
  if (!tried[i]) {
    // Set before loading: a failure is remembered too, and later calls return null without another
    // try.
    tried[i] = true;
    fonts[i] = Load(DejaVuPath(bold));
  }
  return fonts[i];
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& ttf, float pixelHeight) {
  std::ifstream in(ttf, std::ios::binary);
  if (!in) {
    Log::Error(Cat("Cannot open the font ", ttf.string()));
    return nullptr;
  }
  // The constructor is private, so make_shared cannot be used.
  std::shared_ptr<Font> f(new Font());
  f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  f->info_ = std::make_unique<Info>();
  // The empty check comes first because stb reads from the pointer without knowing the length.
  if (f->data_.empty() ||
      !stbtt_InitFont(&f->info_->font, f->data_.data(), stbtt_GetFontOffsetForIndex(f->data_.data(), 0))) {
    Log::Error(Cat("Cannot read the font ", ttf.string()));
    return nullptr;
  }
  f->pixelHeight_ = pixelHeight;
  f->scale_ = stbtt_ScaleForPixelHeight(&f->info_->font, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&f->info_->font, &ascent, &descent, &gap);
  // Font units become pixels here; descent keeps its negative sign.
  f->ascent_ = ascent * f->scale_;
  f->descent_ = descent * f->scale_;
  f->lineGap_ = gap * f->scale_;

  std::vector<uint8_t> bitmap(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  stbtt_pack_context pack;
  // One texel of padding keeps linear filtering from picking up a neighbouring glyph.
  if (!stbtt_PackBegin(&pack, bitmap.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
    Log::Error(Cat("Cannot bake the font ", ttf.string()));
    return nullptr;
  }
  for (const Range& r : kRanges) {
    int count = static_cast<int>(r.last - r.first + 1);
    std::vector<stbtt_packedchar> chars(static_cast<size_t>(count));
    if (!stbtt_PackFontRange(&pack, f->data_.data(), 0, pixelHeight, static_cast<int>(r.first), count, chars.data()))
      Log::Warning(Cat("Font ", ttf.filename().string(), ": not every glyph from U+", std::hex, r.first, " fits its atlas"));
    for (int i = 0; i < count; ++i) {
      uint32_t cp = r.first + static_cast<uint32_t>(i);
      // Glyph index 0 is the font's "missing" shape. Skipping it leaves the character out of the
      // map, so Glyph() returns the fallback.
      if (cp != ' ' && stbtt_FindGlyphIndex(&f->info_->font, static_cast<int>(cp)) == 0) continue;
      const stbtt_packedchar& c = chars[static_cast<size_t>(i)];
      // An entry that did not fit the atlas still holds the zeros it was created with. A space has
      // no pixels but does have an advance, so it stays.
      if (c.x1 == 0 && c.xadvance == 0) continue;
      GlyphInfo g;
      g.x0 = c.xoff;
      g.x1 = c.xoff2;
      // For example, yoff = -30 and yoff2 = 5 become y1 = 30 above the baseline and y0 = -5 below
      // it.
      g.y0 = -c.yoff2;  // stb measures y downward
      g.y1 = -c.yoff;
      g.u0 = c.x0 / static_cast<float>(kAtlasSize);
      g.u1 = c.x1 / static_cast<float>(kAtlasSize);
      // A glyph in stb's rows 0 to 64 gets v1 = 1 and v0 = 1 - 64 / 1024 = 0.9375.
      g.v0 = 1.0f - c.y1 / static_cast<float>(kAtlasSize);  // our rows run from the bottom
      g.v1 = 1.0f - c.y0 / static_cast<float>(kAtlasSize);
      g.advance = c.xadvance;
      f->glyphs_[cp] = g;
    }
  }
  stbtt_PackEnd(&pack);
  auto q = f->glyphs_.find('?');
  // Without a '?' the fallback stays all zero: nothing to draw and no advance.
  if (q != f->glyphs_.end()) f->fallback_ = q->second;

  auto atlas = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::Alpha8);
  atlas->name = ttf.stem().string() + " atlas";
  atlas->wrapMode = TextureWrapMode::Clamp;
  auto& px = atlas->rawData();
  // Copies the rows in reverse order to match the flipped v above. The pixel store has four bytes
  // per texel, and the coverage goes into the fourth, alpha.
  for (int y = 0; y < kAtlasSize; ++y) {
    const uint8_t* src = &bitmap[static_cast<size_t>(kAtlasSize - 1 - y) * kAtlasSize];
    uint8_t* dst = &px[static_cast<size_t>(y) * kAtlasSize * 4];
    for (int x = 0; x < kAtlasSize; ++x) dst[x * 4 + 3] = src[x];
  }
  atlas->Apply();
  f->atlas_ = atlas;
  return f;
}

const Font::GlyphInfo& Font::Glyph(uint32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it == glyphs_.end() ? fallback_ : it->second;
}

// Asks the font file, not the atlas, so a character drawn as the fallback is still kerned by its
// own code point.
float Font::Kerning(uint32_t left, uint32_t right) const {
  return stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right)) * scale_;
}

float Font::MeasureLine(const std::vector<uint32_t>& cps) const {
  float w = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    w += Glyph(cps[i]).advance;
    // Kerning applies between neighbours only; nothing is added after the last character.
    if (i + 1 < cps.size()) w += Kerning(cps[i], cps[i + 1]);
  }
  return w;
}

std::vector<uint32_t> Font::DecodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<uint8_t>(s[i]);
    // The lead byte's high bits give the length, and 0 marks a byte that cannot start a character.
    // For C3 A9, C3 >> 5 is 6, so the length is 2; the payload 3 shifted by 6 plus 0x29 gives
    // U+00E9.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // Also catches a sequence cut off by the end of the text, before the loop below could read
    // past it.
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto c = static_cast<uint8_t>(s[i + k]);
      if ((c >> 6) != 2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so the byte that broke the sequence is read again: C3 41
      // gives U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

}  // namespace engine
