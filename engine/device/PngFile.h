#pragma once
// Writes and reads PNG files (stb_image_write, stb_image, compiled privately here so that other
// modules may compile their own copies).

#include <filesystem>
#include <optional>

#include "engine/device/ImageData.h"

namespace engine {

class PngFile {
 public:
  // False (with an error in the log) when the image is invalid or the file cannot be written.
  static bool Write(const std::filesystem::path& path, const ImageData& image);
  static std::optional<ImageData> Read(const std::filesystem::path& path);
};

}  // namespace engine
