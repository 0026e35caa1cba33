#pragma once
// A TrueType font baked by stb_truetype into one alpha atlas at a fixed pixel height: ASCII,
// Latin-1 and Latin Extended-A, general punctuation, arrows and a few symbols. Text is UTF-8;
// a character the atlas lacks is drawn as the font's '?' (Glyph()).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

class Font {
 public:
  struct GlyphInfo {
    // The quad around the pen position, in font pixels, y up from the baseline.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Its texture coordinates in the atlas.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
  };

  // Null (with an error in the log) when the file cannot be read as a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& ttf, float pixelHeight = 48);
  // DejaVu Sans or DejaVu Sans Bold, loaded once.
  static std::shared_ptr<Font> Default(bool bold = false);
  // Where the DejaVu fonts are looked for.
  static std::filesystem::path DejaVuPath(bool bold);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float pixelHeight() const { return pixelHeight_; }
  float ascent() const { return ascent_; }    // above the baseline, positive
  float descent() const { return descent_; }  // below the baseline, negative
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  bool HasGlyph(uint32_t codepoint) const { return glyphs_.count(codepoint) > 0; }
  // The glyph, or the fallback '?' when the atlas lacks it.
  const GlyphInfo& Glyph(uint32_t codepoint) const;
  float Kerning(uint32_t left, uint32_t right) const;
  // Width in font pixels of one line of text.
  float MeasureLine(const std::vector<uint32_t>& codepoints) const;
  const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }

  // UTF-8 to code points; malformed bytes become U+FFFD.
  static std::vector<uint32_t> DecodeUtf8(std::string_view text);

 private:
  Font() = default;
  struct Info;
  std::unique_ptr<Info> info_;
  std::vector<uint8_t> data_;
  float pixelHeight_ = 0, scale_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::unordered_map<uint32_t, GlyphInfo> glyphs_;
  GlyphInfo fallback_;
  std::shared_ptr<Texture2D> atlas_;
};

}  // namespace engine
