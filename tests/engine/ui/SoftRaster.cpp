/*
 * Writes an interface picture as a four-channel PNG, making its folder first; a folder error shows
 * only as a failed write.
 */
#include "SoftRaster.h"

#include <stb_image_write.h>

namespace uitest {

bool WritePng(const engine::UiImage& image, const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  return stbi_write_png(path.string().c_str(), image.width(), image.height(), 4, image.pixels().data(),
                        image.width() * 4) != 0;
}

}  // namespace uitest
