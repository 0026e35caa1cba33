#pragma once
// Picture files through stb_image and stb_image_write. Pixels here are RGBA, 4 bytes each,
// rows from the top, as files store them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // top row first
};

class ImageCodec {
 public:
  // PNG, JPEG, BMP, TGA and the other formats stb_image reads; false (with the reason in
  // `error`) when the bytes are not a picture.
  static bool Decode(const uint8_t* bytes, size_t size, DecodedImage& out, std::string* error = nullptr);
  static bool Load(const std::filesystem::path& path, DecodedImage& out, std::string* error = nullptr);
  // `channels` 3 drops the alpha.
  static std::vector<uint8_t> EncodePng(const DecodedImage& image, int channels = 4);
  // Writes the PNG through a temporary file, so a half-written picture never replaces a good one.
  static bool WritePng(const std::filesystem::path& path, const DecodedImage& image, int channels = 4);
};

}  // namespace engine
