#pragma once
// A picture in memory, RGBA with 8 bits a channel, rows from the bottom: pixel (0, 0) is the
// bottom-left corner, as texture coordinates and screen space have it. Changes reach the
// graphics card after Apply().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24, Alpha8 };

class Texture2D : public Texture {
 public:
  // Transparent black; RGB24 pictures keep an alpha of 1, Alpha8 ones white with alpha.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);

  TextureFormat format() const { return format_; }
  bool mipmaps() const { return mipmaps_; }

  // Outside the picture: clamped to the edge.
  Color GetPixel(int x, int y) const;
  // Bilinear, u and v in 0..1 (wrapping by the wrap mode).
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, const Color& c);
  std::vector<Color> GetPixels() const;
  void SetPixels(const std::vector<Color>& colors);  // width x height, rows from the bottom
  void Fill(const Color& c);
  const std::vector<uint8_t>& rawData() const { return pixels_; }
  std::vector<uint8_t>& rawData() { return pixels_; }
  // Makes the changes visible to the renderer.
  void Apply() { MarkChanged(); }
  // Frees the pixels kept here (rawData() becomes empty; width and height stay). The renderer
  // does it once it has uploaded a texture with `dropPixelsAfterUpload` set: one only drawn,
  // never read back, whose owner fills rawData() again before its next Apply().
  void DropPixels() { std::vector<uint8_t>().swap(pixels_); }
  bool dropPixelsAfterUpload = false;
  // Changes the size; the contents become transparent black.
  void Reinitialize(int width, int height);

  // Replaces the picture with a decoded file's (PNG, JPEG, ...); false when the bytes are not one.
  bool LoadImage(const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> EncodeToPNG() const;
  bool SavePNG(const std::filesystem::path& path) const;
  static std::shared_ptr<Texture2D> FromFile(const std::filesystem::path& path);

  // Reads the current render target (the screen, or the active render texture) into this
  // picture at (destX, destY). Headless, and when nothing can be read, the area turns black.
  void ReadPixels(const Rect& source, int destX, int destY);

  // Shared read-only pictures: 4x4 white, and the soft round dot particles draw by default.
  static const std::shared_ptr<Texture2D>& whiteTexture();
  static const std::shared_ptr<Texture2D>& softDotTexture();

 private:
  size_t Index(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * 4; }
  TextureFormat format_;
  bool mipmaps_;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
