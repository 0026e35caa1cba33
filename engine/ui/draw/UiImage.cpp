/*
 * Keeps pixels as rows of RGBA bytes and turns them into float colours and back at each access.
 * BlendPixel goes through GetPixel and SetPixel, while Blit and Resize copy the raw bytes.
 * Whatever writes pixels here also raises version_, which UiDrawer compares with its own record to
 * decide on a new upload.
 */
#include "engine/ui/draw/UiImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::atomic<uint64_t> g_nextId{1};

// Rounds rather than truncates, so a byte read by GetPixel as n / 255 is stored back as n.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

UiImage::UiImage(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(g_nextId++) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  // resize has already zeroed the bytes, which is a clear picture, so only another fill needs
  // writing.
  if (fill != Color::clear) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) SetPixel(x, y, fill);
  }
}

UiImageRef UiImage::Make(int width, int height, Color fill) { return std::make_shared<UiImage>(width, height, fill); }

Color UiImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear;
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

void UiImage::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  ++version_;
}

void UiImage::BlendPixel(int x, int y, Color c) {
  if (c.a <= 0) return;
  Color d = GetPixel(x, y);
  float a = c.a + d.a * (1 - c.a);
  if (a <= 0) return;
  // Over a clear pixel, dividing by the new alpha gives c back unchanged; half-transparent white
  // over opaque black gives a = 1 and 0.5 a channel, stored as 128.
  Color out((c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
            (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a);
  SetPixel(x, y, out);
}

void UiImage::Blit(const UiImage& source, int x0, int y0) {
  for (int y = 0; y < source.height_; ++y) {
    int ty = y0 + y;
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < source.width_; ++x) {
      int tx = x0 + x;
      if (tx < 0 || tx >= width_) continue;
      const uint8_t* s = &source.pixels_[(static_cast<size_t>(y) * source.width_ + x) * 4];
      uint8_t* d = &pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4];
      std::copy(s, s + 4, d);
    }
  }
  ++version_;
}

void UiImage::Resize(int width, int height) {
  std::vector<uint8_t> out(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4, 0);
  // The copy comes before width_ changes, as the old rows are still found by the old width.
  for (int y = 0; y < std::min(height, height_); ++y)
    for (int x = 0; x < std::min(width, width_); ++x)
      std::copy_n(&pixels_[(static_cast<size_t>(y) * width_ + x) * 4], 4, &out[(static_cast<size_t>(y) * width + x) * 4]);
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_ = std::move(out);
  ++version_;
}

Color UiImage::Sample(float u, float v) const {
  if (width_ == 0 || height_ == 0) return Color::clear;
  // Pixel centres lie at half positions: with width 4, u = 0.5 gives fx = 1.5, an even mix of
  // columns 1 and 2, and u = 0 gives -0.5, whose two columns both clamp to 0.
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto at = [&](int x, int y) {
    return GetPixel(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
  };
  // Interpolate premultiplied, so transparent neighbours do not darken edges.
  auto pm = [](Color c) { return Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a); };
  Color a = pm(at(x0, y0)), b = pm(at(x0 + 1, y0)), c = pm(at(x0, y0 + 1)), d = pm(at(x0 + 1, y0 + 1));
  auto mix = [](Color p, Color q, float t) {
    return Color(p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t);
  };
  Color r = mix(mix(a, b, tx), mix(c, d, tx), ty);
  if (r.a <= 1e-6f) return Color::clear;
  return Color(r.r / r.a, r.g / r.a, r.b / r.a, r.a);
}

}  // namespace engine
