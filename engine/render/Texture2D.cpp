/*
 * Keeps a picture as four bytes per pixel whatever its format, and reads, writes, samples, loads
 * and saves it. The format only decides which channels are forced: RGB24 holds alpha at 255, and
 * Alpha8 starts white and takes only alpha from SetPixel. Picture files have their top row first,
 * so loading and saving both go through CopyRowsFlipped. Pixel writes and ReadPixels need Apply()
 * afterwards, while LoadImage, FromFile and Reinitialize mark the change themselves.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"

namespace engine {
namespace {

// Clamps before rounding, so 1.7 gives 255 rather than wrapping; 0.5 gives 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Blank(std::vector<uint8_t>& pixels, TextureFormat format) {
  std::fill(pixels.begin(), pixels.end(), 0);
  if (format == TextureFormat::RGB24)
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  if (format == TextureFormat::Alpha8)
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
}

// A picture file holds its top row first; a texture its bottom row first.
void CopyRowsFlipped(const uint8_t* from, uint8_t* to, int width, int height) {
  // Row length in bytes. With height 3, target row 0 comes from source row 2; flipping twice
  // restores the order, so one function serves both directions.
  size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(from + static_cast<size_t>(height - 1 - y) * row, row, to + static_cast<size_t>(y) * row);
}

// The texture's pixels as a picture file holds them, with the channels it writes.
DecodedImage ForFile(const std::vector<uint8_t>& pixels, int width, int height) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.rgba.resize(pixels.size());
  CopyRowsFlipped(pixels.data(), image.rgba.data(), width, height);
  return image;
}

// Alpha8 is written with four channels too, since its picture lies in the alpha.
int FileChannels(TextureFormat format) { return format == TextureFormat::RGB24 ? 3 : 4; }

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(std::max(width, 0), std::max(height, 0)), format_(format), mipmaps_(mipmaps) {
  // A negative size has become 0 by now, and the cast widens the product before it can overflow an
  // int.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  Blank(pixels_, format_);
  if (mipmaps_) filterMode = FilterMode::Trilinear;
}

void Texture2D::Reinitialize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  // The zeros alone would make RGB24 pixels transparent and Alpha8 pixels black, so the format's
  // own blank values are put back.
  Blank(pixels_, format_);
  MarkChanged();
}

Color Texture2D::GetPixel(int x, int y) const {
  // An empty picture has no edge to clamp to: the upper bound would be -1, below the lower one.
  if (width_ == 0 || height_ == 0) return Color(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[Index(x, y)];
  return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (width_ == 0 || height_ == 0) return Color(0, 0, 0, 0);
  if (wrapMode == TextureWrapMode::Repeat) {
    // Keeps the fraction, also below zero: -0.25 becomes 0.75.
    u -= std::floor(u);
    v -= std::floor(v);
  } else {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
  }
  // Pixel centres lie at half steps. With width 4, u = 0.5 gives fx = 1.5, an even mix of columns
  // 1 and 2. At u = 0, fx is -0.5, and floor gives column -1 where a plain cast would give 0.
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto at = [&](int x, int y) {
    if (wrapMode == TextureWrapMode::Repeat) {
      // The remainder of a negative number is negative, hence the added width: column -1 of 4
      // becomes 3. In clamp mode GetPixel pulls it to 0 instead.
      x = ((x % width_) + width_) % width_;
      y = ((y % height_) + height_) % height_;
    }
    return GetPixel(x, y);
  };
  Color a = Color::Lerp(at(x0, y0), at(x0 + 1, y0), tx);
  Color b = Color::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return Color::Lerp(a, b, ty);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  // Writes outside the picture are ignored, whereas GetPixel clamps to the edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[Index(x, y)];
  if (format_ == TextureFormat::Alpha8) {
    p[3] = ToByte(c.a);
    return;
  }
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = format_ == TextureFormat::RGB24 ? 255 : ToByte(c.a);
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
  return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  // A list of the wrong length is refused whole, so the picture is never partly overwritten.
  if (colors.size() != static_cast<size_t>(width_) * height_) {
    Log::Error(Cat("Texture '", name, "': SetPixels needs ", width_ * height_, " colours, got ", colors.size()));
    return;
  }
  size_t i = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, colors[i++]);
}

void Texture2D::Fill(const Color& c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
  DecodedImage image;
  std::string error;
  // Decoding goes to a separate image, so a failure leaves the old picture and size intact.
  if (!ImageCodec::Decode(bytes.data(), bytes.size(), image, &error)) {
    Log::Warning(Cat("Texture '", name, "': cannot read the picture: ", error));
    return false;
  }
  // The size follows the file, but the format stays as it was.
  width_ = image.width;
  height_ = image.height;
  pixels_.resize(image.rgba.size());
  CopyRowsFlipped(image.rgba.data(), pixels_.data(), width_, height_);
  if (format_ == TextureFormat::RGB24)
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
  MarkChanged();
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  return ImageCodec::EncodePng(ForFile(pixels_, width_, height_), FileChannels(format_));
}

bool Texture2D::SavePNG(const std::filesystem::path& path) const {
  return ImageCodec::WritePng(path, ForFile(pixels_, width_, height_), FileChannels(format_));
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::filesystem::path& path) {
  DecodedImage image;
  std::string error;
  if (!ImageCodec::Load(path, image, &error)) {
    Log::Warning(Cat("Cannot load the picture ", path.string(), ": ", error));
    return nullptr;
  }
  auto t = std::make_shared<Texture2D>(image.width, image.height);
  // The name is the file name without its extension: "wood/oak.png" gives "oak".
  t->name = path.stem().string();
  CopyRowsFlipped(image.rgba.data(), t->pixels_.data(), image.width, image.height);
  t->MarkChanged();
  return t;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  // Fractions are cut off, so a width of 2.9 reads 2 pixels.
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  if (w <= 0 || h <= 0) return;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
  if (!Graphics::ReadTargetPixels(static_cast<int>(source.x), static_cast<int>(source.y), w, h, rgba.data())) {
    // The buffer starts at zero, so raising alpha makes the area opaque black instead of
    // transparent.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int tx = destX + x, ty = destY + y;
      // Pixels that fall outside this picture are skipped one by one, so a partly overlapping area
      // is still copied.
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const uint8_t* s = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      uint8_t* d = &pixels_[Index(tx, ty)];
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      d[3] = format_ == TextureFormat::RGB24 ? 255 : s[3];
    }
  }
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
  // Built on the first call and then shared by every caller, so drawing into it would change it
  // for all of them.
  static const std::shared_ptr<Texture2D> white = [] {
    auto t = std::make_shared<Texture2D>(4, 4);
    t->name = "white";
    t->Fill(Color::white);
    return t;
  }();
  return white;
}

const std::shared_ptr<Texture2D>& Texture2D::softDotTexture() {
  static const std::shared_ptr<Texture2D> dot = [] {
    const int n = 64;
    auto t = std::make_shared<Texture2D>(n, n);
    t->name = "soft dot";
    // Keeps filtering at one edge from blending in the opposite edge.
    t->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        // Maps pixel centres to -1..1, symmetric about the middle.
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float r = std::sqrt(dx * dx + dy * dy);
        float a = std::clamp(1.0f - r, 0.0f, 1.0f);
        // Smooths the linear falloff so it flattens at the centre and the rim: a = 0.75 gives
        // 0.84, a = 0.5 gives 0.5. The colour stays white, and only alpha fades.
        t->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
      }
    }
    return t;
  }();
  return dot;
}

}  // namespace engine
