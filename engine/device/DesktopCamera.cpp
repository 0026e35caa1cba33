/*
 * Builds the camera list once, in the constructor, and then serves both the listing and the
 * opening from it. An entry with a path is a real webcam and one without is drawn by code, so Open
 * picks the kind of stream from the path alone.
 */
#include "engine/device/DesktopCamera.h"

#include "engine/core/Log.h"
#include "engine/device/GeneratedCameraStream.h"
#include "engine/device/V4l2CameraStream.h"

namespace engine {

DesktopCamera::DesktopCamera(DeviceOptions::Cameras which) {
  using C = DeviceOptions::Cameras;
  if (which == C::Machine) {
    for (auto& [device, path] : V4l2CameraStream::List()) entries_.push_back({device, path});
    // Real webcams win outright. With none found, the choice becomes Rear and falls through to the
    // line that adds one generated camera; None matches nothing and leaves the list empty.
    if (!entries_.empty()) return;
    Log::Info("No webcam on this machine; the camera shows a generated picture");
    which = C::Rear;
  }
  if (which == C::Rear || which == C::RearAndFront) entries_.push_back({{"Generated Rear Camera", false}, {}});
  if (which == C::RearAndFront) entries_.push_back({{"Generated Front Camera", true}, {}});
}

std::vector<WebCamDevice> DesktopCamera::Devices() const {
  std::vector<WebCamDevice> out;
  for (auto& e : entries_) out.push_back(e.device);
  return out;
}

std::unique_ptr<CameraStream> DesktopCamera::Open(const WebCamDevice& device, int width, int height) {
  for (auto& e : entries_) {
    if (e.device.name != device.name) continue;
    if (e.path.empty()) return std::make_unique<GeneratedCameraStream>(width, height, e.device.isFrontFacing);
    return V4l2CameraStream::Open(e.path, width, height);
  }
  Log::Warning(Cat("No camera named \"", device.name, "\""));
  return nullptr;
}

}  // namespace engine
