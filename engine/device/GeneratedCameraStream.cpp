/*
 * Produces a moving test picture from the time alone, so the same moment gives the same image.
 * Pull turns the time into a frame number, draws that frame upright into a buffer it reuses, and
 * has it converted to the way a sensor delivers it.
 */
#include "engine/device/GeneratedCameraStream.h"

#include <algorithm>
#include <cmath>

#include "engine/device/SensorPicture.h"

namespace engine {

// The floor of 16 also protects Draw, which divides by the height less one.
GeneratedCameraStream::GeneratedCameraStream(int width, int height, bool front)
    : width_(std::max(16, width)), height_(std::max(16, height)), front_(front) {}

bool GeneratedCameraStream::Pull(double now, ImageData& image) {
  long frame = static_cast<long>(std::floor(now * 30.0));
  // An image of another size is filled even within the same frame, so a caller with a fresh buffer
  // is not left waiting. At 1.05 s the frame is 31, and it stays 31 until 32/30 s.
  if (frame == lastFrame_ && image.width == width_ && image.height == height_) return false;
  lastFrame_ = frame;
  // The scene is drawn upright and delivered as a phone's sensor lies.
  if (upright_.width != height_ || upright_.height != width_) upright_ = ImageData(height_, width_, 4);
  Draw(upright_, frame / 30.0, front_);
  ToSensorPicture(upright_, image, front_);
  return true;
}

void GeneratedCameraStream::Draw(ImageData& image, double t, bool front) {
  const int w = image.width, h = image.height;
  // Sky blue at the top to cream at the bottom; the front camera leans violet.
  const float top[3] = {front ? 0.56f : 0.33f, front ? 0.49f : 0.63f, front ? 0.76f : 1.0f};
  const float bottom[3] = {1.0f, 0.96f, 0.90f};
  const float dir = front ? -1.0f : 1.0f;
  const float period = 4.0f;
  float phase = static_cast<float>(std::fmod(t, period) / period);
  // The path runs one radius beyond each edge, so the ball is out of sight when the phase wraps.
  // For a 480 x 640 picture the radius is 96 and the centre goes from -96 to 576 in four seconds.
  float ballX = (front ? 1.0f - phase : phase) * (w + h * 0.3f) - h * 0.15f;
  float ballY = h * (0.5f + 0.2f * std::sin(static_cast<float>(t) * 2.0f));
  float radius = h * 0.15f;
  float stripeShift = static_cast<float>(t) * 40.0f * dir;
  for (int y = 0; y < h; ++y) {
    float v = static_cast<float>(y) / (h - 1);
    for (int x = 0; x < w; ++x) {
      float c[3];
      for (int k = 0; k < 3; ++k) c[k] = top[k] + (bottom[k] - top[k]) * v;
      // Diagonal stripes, faint, drifting sideways.
      float s = std::fmod(x + y + stripeShift + 100000.0f, 48.0f);
      if (s < 12.0f)
        for (float& ck : c) ck *= 0.92f;
      float dx = x - ballX, dy = y - ballY;
      float d2 = dx * dx + dy * dy;
      if (d2 < radius * radius) {
        // Warm orange ball with a highlight.
        c[0] = 1.0f, c[1] = 0.62f, c[2] = 0.26f;
        float hx = dx + radius * 0.35f, hy = dy + radius * 0.35f;
        // The highlight is a circle of 0.3 radii, hence 0.09 when squared, set up and to the left
        // of the centre.
        if (hx * hx + hy * hy < radius * radius * 0.09f) c[0] = c[1] = c[2] = 1.0f;
      }
      uint8_t* p = image.At(x, y);
      // Adding a half rounds to the nearest step instead of cutting down: 0.33 gives 84.65, stored
      // as 84.
      for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
      if (image.channels == 4) p[3] = 255;
    }
  }
}

}  // namespace engine
