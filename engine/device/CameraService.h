#pragma once
// The device's cameras: which exist, and opening one.

#include <memory>
#include <vector>

#include "engine/device/CameraStream.h"
#include "engine/device/WebCamDevice.h"

namespace engine {

class CameraService {
 public:
  virtual ~CameraService() = default;
  virtual std::vector<WebCamDevice> Devices() const = 0;
  // Null (with a warning in the log) when the camera cannot be opened.
  virtual std::unique_ptr<CameraStream> Open(const WebCamDevice& device, int width, int height) = 0;
};

}  // namespace engine
