/*
 * Converts between ImageData and PNG files through stb's C functions. Write turns away a malformed
 * image before stb sees its pixels, and Read copies stb's buffer into an ImageData and frees it.
 * Neither keeps any state between calls.
 */
#include "engine/device/PngFile.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

// Static copies of stb's functions: no symbol of them leaves this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

bool PngFile::Write(const std::filesystem::path& path, const ImageData& image) {
  if (!image.Valid()) {
    Log::Error(Cat("Cannot write ", path.string(), ": the image is empty or malformed"));
    return false;
  }
  // The last argument is the bytes per row, with no padding: 100 pixels of 4 channels give 400.
  int ok = stbi_write_png(path.string().c_str(), image.width, image.height, image.channels, image.pixels.data(),
                          image.width * image.channels);
  if (!ok) Log::Error(Cat("Cannot write ", path.string()));
  return ok != 0;
}

std::optional<ImageData> PngFile::Read(const std::filesystem::path& path) {
  int w = 0, h = 0, n = 0;
  // The final 0 keeps the file's own channel count, which stb puts in n.
  unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 0);
  if (!data) return std::nullopt;
  // Grey pictures (1 or 2 channels) are refused, and stb's buffer must be freed on this path too.
  if (n != 3 && n != 4) {
    stbi_image_free(data);
    return std::nullopt;
  }
  ImageData image(w, h, n);
  std::memcpy(image.pixels.data(), data, image.pixels.size());
  stbi_image_free(data);
  return image;
}

}  // namespace engine
