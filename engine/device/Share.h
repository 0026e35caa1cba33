#pragma once
// Shares a picture with a subject, a text and the title of the share chooser. On the desktop the
// picture and the texts go into the data folder's "Shared" folder, which the opener then shows.

#include <string>

#include "engine/device/ImageData.h"

namespace engine {

class Share {
 public:
  static void ShareImage(const ImageData& image, const std::string& subject, const std::string& text,
                         const std::string& chooserTitle);
};

}  // namespace engine
