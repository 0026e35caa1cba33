#pragma once
// A picture in memory: 8-bit channels (3 for RGB, 4 for RGBA), rows from the top. The camera
// picture, a screen capture and a shared photo travel as this; the renderer uploads it.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ImageData {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> pixels;  // width * height * channels bytes

  ImageData() = default;
  ImageData(int w, int h, int c = 4) : width(w), height(h), channels(c), pixels(static_cast<size_t>(w) * h * c, 0) {}

  bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
  bool Valid() const {
    return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
           pixels.size() == static_cast<size_t>(width) * height * channels;
  }
  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
  const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
};

}  // namespace engine
