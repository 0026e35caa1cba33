#pragma once
// Sharing a picture with a subject, a text and the title of the share chooser.

#include <string>

#include "engine/device/ImageData.h"

namespace engine {

class ShareService {
 public:
  virtual ~ShareService() = default;
  virtual void Share(const ImageData& image, const std::string& subject, const std::string& text,
                     const std::string& chooserTitle) = 0;
};

}  // namespace engine
