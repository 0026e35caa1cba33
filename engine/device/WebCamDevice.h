#pragma once

#include <string>

namespace engine {

// A camera of the device, as WebCamTexture::devices() lists it.
struct WebCamDevice {
  std::string name;
  bool isFrontFacing = false;
};

}  // namespace engine
