#pragma once
// A TrueType font (stb_truetype) with its glyphs rasterised on demand into one cache texture.
// Fonts are found by name among the font folders ("DejaVuSans", "DejaVuSans-Bold", ...; the
// DejaVu fonts of the system by default) and kept for the run of the process.
//
// Sizes: a font size is the em size in layout units. Metrics (advance, line height) are given
// in layout units and do not depend on the screen; glyph pictures are rasterised at the pixel
// size the text will cover on the screen, so text stays crisp at any screen size.
// A character the font does not have is drawn as the font's missing-glyph box, never skipped.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/draw/UiImage.h"

namespace engine {

class UIFont;
using UIFontRef = std::shared_ptr<UIFont>;

class UIFont {
 public:
  // A glyph in the cache texture at one pixel size.
  struct Glyph {
    bool found = false;        // the font has this character (else it is the missing box)
    bool visible = false;      // has a picture (spaces have none)
    Vector2 uvMin{0, 0}, uvMax{0, 0};  // in the cache texture, (0, 0) top-left
    // The picture's box relative to the pen on the baseline, in pixels, y up.
    float left = 0, top = 0, width = 0, height = 0;
  };

  static constexpr const char* kRegular = "DejaVuSans";
  static constexpr const char* kBold = "DejaVuSans-Bold";

  // The font of that name (file NAME.ttf in a font folder), loaded once; null with a warning
  // when no folder has it.
  static UIFontRef Find(const std::string& name);
  static UIFontRef Regular() { return Find(kRegular); }
  static UIFontRef Bold() { return Find(kBold); }
  // Font folders searched in order; the system's DejaVu folder is always last.
  static void AddFolder(const std::filesystem::path& folder);
  // A font from bytes (tests, generated content).
  static UIFontRef FromData(const std::string& name, std::vector<unsigned char> data);

  ~UIFont();
  UIFont(const UIFont&) = delete;
  UIFont& operator=(const UIFont&) = delete;

  const std::string& name() const { return name_; }
  bool HasGlyph(char32_t c) const;

  // Metrics in layout units for a font size.
  float Ascent(float size) const;
  float Descent(float size) const;  // negative: below the baseline
  float LineHeight(float size) const;
  float Advance(char32_t c, float size) const;
  float Kerning(char32_t a, char32_t b, float size) const;

  // The glyph rasterised at a pixel size (rounded, 4..256); rasterises it on first use.
  Glyph GetGlyph(char32_t c, int pixelSize);
  // The cache texture (white, coverage in alpha). It grows as glyphs are added; if it is full
  // it is cleared and refilled, so its version changes.
  const UiImageRef& texture() const { return texture_; }
  // A texture coordinate inside a solid pixel of the cache (for boxes and underlines).
  Vector2 SolidUv() const;

 private:
  UIFont(std::string name, std::vector<unsigned char> data);
  bool Valid() const { return info_ != nullptr; }
  int GlyphIndex(char32_t c) const;
  bool Place(int w, int h, int& x, int& y);
  void ClearCache();

  struct Info;
  std::string name_;
  std::vector<unsigned char> data_;
  std::unique_ptr<Info> info_;
  float unitsPerEm_ = 1;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  UiImageRef texture_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
};

}  // namespace engine
