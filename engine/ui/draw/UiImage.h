#pragma once
// A picture in memory: RGBA, 8 bits a channel, straight (not premultiplied) alpha, rows from the
// top. Atlases, glyph caches and texture widgets hold their pixels in one; the renderer uploads
// it by id and uploads again when the version changes. Texture coordinates used with it have
// (0, 0) at the top-left pixel and (1, 1) at the bottom-right.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class UiImage;
// The texture handle the interface passes around; shared, as atlases and widgets share pictures.
using UiImageRef = std::shared_ptr<UiImage>;

class UiImage {
 public:
  UiImage(int width, int height, Color fill = Color::clear);
  static UiImageRef Make(int width, int height, Color fill = Color::clear);

  int width() const { return width_; }
  int height() const { return height_; }
  // Unique per picture in the process; the renderer keys its textures on it.
  uint64_t id() const { return id_; }
  // Changes whenever the pixels change through this class (or Touch()).
  uint64_t version() const { return version_; }
  void Touch() { ++version_; }

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& MutablePixels() {
    ++version_;
    return pixels_;
  }

  // Out-of-range reads give clear, writes are ignored.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Blends c over the pixel ("source over", straight alpha).
  void BlendPixel(int x, int y, Color c);
  // Copies another picture in at (x, y), replacing what was there.
  void Blit(const UiImage& source, int x, int y);
  void Resize(int width, int height);  // keeps the top-left part, clears the rest

  // Bilinear sample at texture coordinates (u, v), clamped to the edge.
  Color Sample(float u, float v) const;

 private:
  int width_, height_;
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
