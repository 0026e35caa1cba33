/*
 * Loads TrueType files by name into a registry shared by the whole process, and rasterises their
 * glyphs on demand into one cache texture per font. Find and FromData hand out a font only once
 * its constructor has parsed the bytes, so callers never hold an unreadable one. Metrics are
 * scaled straight from font units and never touch the cache. GetGlyph looks in the glyph map, and
 * on a miss asks Place for room and writes coverage into the alpha channel. Place may enlarge or
 * clear the texture, so coordinates taken from earlier glyphs can go stale after any new one.
 */
#include "engine/ui/widgets/UIFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/core/Log.h"

// The implementation is libstb's (linked with Dear ImGui, which uses the same).
#include <stb_truetype.h>

namespace engine {
namespace {

constexpr int kStartSize = 512;
constexpr int kMaxSize = 2048;
// Empty pixels kept between glyphs, so that filtered sampling at the edge of one does not pick up
// its neighbour.
constexpr int kPad = 1;

struct Fonts {
  std::mutex mutex;
  std::vector<std::filesystem::path> folders;
  std::map<std::string, UIFontRef> loaded;
  // Names already searched for in vain, so that repeated lookups neither touch the disk nor log
  // again.
  std::map<std::string, bool> missing;
};

Fonts& F() {
  // Built on first use, so other static objects may look up fonts during their own construction.
  static Fonts f;
  return f;
}

}  // namespace

struct UIFont::Info {
  stbtt_fontinfo font;
};

void UIFont::AddFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(F().mutex);
  F().folders.push_back(folder);
  // A name that failed before may exist in the new folder, so it is searched for again; fonts
  // already loaded stay as they are.
  F().missing.clear();
}

UIFontRef UIFont::FromData(const std::string& name, std::vector<unsigned char> data) {
  // The font is not entered in the registry, so Find does not return it under this name.
  UIFontRef font(new UIFont(name, std::move(data)));
  if (!font->Valid()) {
    Log::Warning(Cat("[ui] font \"", name, "\" could not be read"));
    return nullptr;
  }
  return font;
}

UIFontRef UIFont::Find(const std::string& name) {
  std::lock_guard lock(F().mutex);
  auto it = F().loaded.find(name);
  if (it != F().loaded.end()) return it->second;
  if (F().missing.count(name)) return nullptr;
  // A copy, so that the system folder is appended for this search only and stays behind folders
  // added later.
  std::vector<std::filesystem::path> folders = F().folders;
  folders.emplace_back("/usr/share/fonts/truetype/dejavu");
  for (auto& folder : folders) {
    std::error_code ec;
    auto path = folder / (name + ".ttf");
    if (!std::filesystem::exists(path, ec)) continue;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UIFontRef font(new UIFont(name, std::move(data)));
    // A file that cannot be parsed does not end the search; a later folder may hold a good one of
    // the same name.
    if (!font->Valid()) continue;
    F().loaded[name] = font;
    return font;
  }
  F().missing[name] = true;
  Log::Warning(Cat("[ui] no font named \"", name, "\""));
  return nullptr;
}

UIFont::UIFont(std::string name, std::vector<unsigned char> data) : name_(std::move(name)), data_(std::move(data)) {
  auto info = std::make_unique<Info>();
  if (data_.empty() || !stbtt_InitFont(&info->font, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)))
    return;
  // Set only after parsing succeeds, since Valid() tests this pointer. The parsed info points into
  // data_, which must therefore stay unchanged for the font's lifetime.
  info_ = std::move(info);
  stbtt_GetFontVMetrics(&info_->font, &ascent_, &descent_, &lineGap_);
  // The em size in font units: the scale that maps the em to one pixel.
  float s = stbtt_ScaleForMappingEmToPixels(&info_->font, 1.0f);
  // For an em of 2048 units s is 1/2048, which gives back 2048.
  unitsPerEm_ = s > 0 ? 1.0f / s : 2048.0f;
  texture_ = UiImage::Make(kStartSize, kStartSize);
  // Glyph pictures are white; coverage is in alpha.
  auto& px = texture_->MutablePixels();
  for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
  ClearCache();
}

Vector2 UIFont::SolidUv() const {
  // The point one pixel in from the corner is the middle of the solid 2 x 2 block, so filtering
  // blends solid pixels only. It is 1/512 at the starting size and changes when the texture grows,
  // so it must be asked for again then.
  float size = static_cast<float>(texture_ ? texture_->width() : 1);
  return {1.0f / size, 1.0f / size};
}

// Defined here because destroying info_ needs the complete Info type.
UIFont::~UIFont() = default;

int UIFont::GlyphIndex(char32_t c) const { return Valid() ? stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c)) : 0; }

bool UIFont::HasGlyph(char32_t c) const { return GlyphIndex(c) != 0; }

float UIFont::Ascent(float size) const { return ascent_ * size / unitsPerEm_; }
float UIFont::Descent(float size) const { return descent_ * size / unitsPerEm_; }
// The descent is negative, so subtracting it adds its depth: 1600, -400 and a gap of 48 make 2048
// units, or 20 at size 20 with a 2048-unit em.
float UIFont::LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * size / unitsPerEm_; }

float UIFont::Advance(char32_t c, float size) const {
  if (!Valid()) return size * 0.5f;
  int adv = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(&info_->font, GlyphIndex(c), &adv, &lsb);
  return adv * size / unitsPerEm_;
}

float UIFont::Kerning(char32_t a, char32_t b, float size) const {
  if (!Valid()) return 0;
  return stbtt_GetGlyphKernAdvance(&info_->font, GlyphIndex(a), GlyphIndex(b)) * size / unitsPerEm_;
}

void UIFont::ClearCache() {
  glyphs_.clear();
  // The top-left 2 x 2 pixels stay solid, for boxes drawn with the cache texture.
  shelfX_ = 3;
  shelfY_ = 1;
  shelfH_ = 2;
  auto& px = texture_->MutablePixels();
  // Only alpha is reset; the colour channels stay white from the constructor.
  int size = texture_->width();
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) px[(static_cast<size_t>(y) * size + x) * 4 + 3] = 255;
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph. Three attempts are
// enough to grow from 512 to 2048 and then place, or to clear a full texture and place. A picture
// too large even for an empty texture of the greatest size gives false.
bool UIFont::Place(int w, int h, int& x, int& y) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    int size = texture_->width();
    // With a 512 texture, shelfX_ at 500 and a width of 20, 521 exceeds 512. A shelf at 1 that is
    // 24 tall is then closed and the next starts at 26.
    if (shelfX_ + w + kPad > size) {
      shelfY_ += shelfH_ + kPad;
      shelfX_ = 1;
      shelfH_ = 0;
    }
    if (shelfY_ + h + kPad <= size && w + 2 * kPad <= size) {
      x = shelfX_;
      y = shelfY_;
      shelfX_ += w + kPad;
      shelfH_ = std::max(shelfH_, h);
      return true;
    }
    if (size < kMaxSize) {
      // Grow: the placed glyphs keep their pixels; their coordinates are rescaled below.
      int grown = size * 2;
      texture_->Resize(grown, grown);
      auto& px = texture_->MutablePixels();
      for (int yy = 0; yy < grown; ++yy)
        for (int xx = 0; xx < grown; ++xx)
          if (xx >= size || yy >= size) {
            size_t i = (static_cast<size_t>(yy) * grown + xx) * 4;
            px[i] = px[i + 1] = px[i + 2] = 255;
          }
      for (auto& [key, g] : glyphs_) {
        // The pixels stay put while the side doubles: pixel 128 was 0.25 of 512 and is 0.125 of
        // 1024.
        g.uvMin *= 0.5f;
        g.uvMax *= 0.5f;
      }
      continue;
    }
    ClearCache();
  }
  return false;
}

UIFont::Glyph UIFont::GetGlyph(char32_t c, int pixelSize) {
  // Clamped before the key is made, so requests for 256 and 300 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 256);
  auto key = std::make_pair(c, pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  if (!Valid()) return glyphs_[key] = g;
  int index = GlyphIndex(c);
  // Index 0 is the missing-glyph box; it is still rasterised below, with found left false.
  g.found = index != 0;
  float scale = stbtt_ScaleForMappingEmToPixels(&info_->font, static_cast<float>(pixelSize));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_->font, index, scale, scale, &x0, &y0, &x1, &y1);
  int w = x1 - x0, h = y1 - y0;
  if (w > 0 && h > 0 && !stbtt_IsGlyphEmpty(&info_->font, index)) {
    int px = 0, py = 0;
    if (Place(w, h, px, py)) {
      std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
      stbtt_MakeGlyphBitmap(&info_->font, bitmap.data(), w, h, w, scale, scale, index);
      auto& pixels = texture_->MutablePixels();
      // Read after Place, which may have enlarged the texture.
      int size = texture_->width();
      for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
          pixels[(static_cast<size_t>(py + yy) * size + px + xx) * 4 + 3] = bitmap[static_cast<size_t>(yy) * w + xx];
      g.visible = true;
      g.uvMin = {static_cast<float>(px) / size, static_cast<float>(py) / size};
      g.uvMax = {static_cast<float>(px + w) / size, static_cast<float>(py + h) / size};
      g.left = static_cast<float>(x0);
      // The box from stb_truetype has y down, so y0 is negative above the baseline: -15 becomes a
      // top of 15.
      g.top = static_cast<float>(-y0);
      g.width = static_cast<float>(w);
      g.height = static_cast<float>(h);
    }
  }
  // Stored only now, because Place may have emptied the map. Glyphs without a picture are stored
  // too, so they are measured once.
  return glyphs_[key] = g;
}

}  // namespace engine
