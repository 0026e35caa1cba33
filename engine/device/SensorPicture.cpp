#include "engine/device/SensorPicture.h"

#include <algorithm>

namespace engine {

void ToSensorPicture(const ImageData& upright, ImageData& out, bool front) {
  // The portrait part: full height, three quarters of it wide (or full width, when narrower).
  const int h = upright.height;
  const int w = std::min(upright.width, h * 3 / 4);
  const int left = (upright.width - w) / 2;
  if (out.width != h || out.height != w || out.channels != 4) out = ImageData(h, w, 4);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Clockwise: the top row is the upright picture's left column read upwards;
      // counter-clockwise: its right column read downwards.
      const int col = front ? w - 1 - y : y;
      const int row = front ? x : h - 1 - x;
      const uint8_t* src = upright.At(left + col, row);
      uint8_t* dst = out.At(x, y);
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
      dst[3] = upright.channels == 4 ? src[3] : 255;
    }
  }
}

}  // namespace engine
