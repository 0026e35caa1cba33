#pragma once
// The desktop's cameras: the machine's webcams where it has any; otherwise, or when the
// command line says which cameras exist (--cameras), cameras showing a generated moving
// picture.

#include <string>
#include <vector>

#include "engine/device/CameraService.h"
#include "engine/device/DeviceOptions.h"

namespace engine {

class DesktopCamera : public CameraService {
 public:
  explicit DesktopCamera(DeviceOptions::Cameras which);
  std::vector<WebCamDevice> Devices() const override;
  std::unique_ptr<CameraStream> Open(const WebCamDevice& device, int width, int height) override;

 private:
  struct Entry {
    WebCamDevice device;
    std::string path;  // empty for a generated picture
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
