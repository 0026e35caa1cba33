#pragma once
// Cameras for tests: the test says which exist (none, rear only, rear and front); each shows the
// generated picture. Opens and closes are counted per camera, so a test can read whether a
// camera is running.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/CameraService.h"

namespace engine {

class ScriptedCamera : public CameraService {
 public:
  enum class Set { None, Rear, RearAndFront };
  static constexpr const char* RearName = "Rear Camera";
  static constexpr const char* FrontName = "Front Camera";

  explicit ScriptedCamera(Set set = Set::Rear);
  void SetDevices(std::vector<WebCamDevice> devices) { devices_ = std::move(devices); }

  std::vector<WebCamDevice> Devices() const override { return devices_; }
  std::unique_ptr<CameraStream> Open(const WebCamDevice& device, int width, int height) override;

  int Opens(const std::string& name) const;
  // Streams of the camera open now.
  int Running(const std::string& name) const;

 private:
  struct Counts {
    std::map<std::string, int> opens, running;
  };
  std::vector<WebCamDevice> devices_;
  std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

}  // namespace engine
