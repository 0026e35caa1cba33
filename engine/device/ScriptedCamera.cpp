/*
 * Hands out generated camera streams for a settable list of devices and counts, per name, the
 * opens and the streams still running. Open raises both counts, and the destructor of the returned
 * CountedStream lowers the running one. The stream holds the counts weakly, so stream and service
 * may be destroyed in either order.
 */
#include "engine/device/ScriptedCamera.h"

#include "engine/core/Log.h"
#include "engine/device/GeneratedCameraStream.h"

namespace engine {
namespace {

// Counts itself out of the running streams when it is closed, even after the service is gone.
class CountedStream : public GeneratedCameraStream {
 public:
  CountedStream(int w, int h, bool front, std::string name, std::weak_ptr<std::map<std::string, int>> running)
      : GeneratedCameraStream(w, h, front), name_(std::move(name)), running_(std::move(running)) {}
  ~CountedStream() override {
    if (auto r = running_.lock()) --(*r)[name_];
  }

 private:
  std::string name_;
  std::weak_ptr<std::map<std::string, int>> running_;
};

}  // namespace

ScriptedCamera::ScriptedCamera(Set set) {
  if (set != Set::None) devices_.push_back({RearName, false});
  if (set == Set::RearAndFront) devices_.push_back({FrontName, true});
}

std::unique_ptr<CameraStream> ScriptedCamera::Open(const WebCamDevice& device, int width, int height) {
  for (auto& d : devices_) {
    // Matched by name alone: the first listed device of that name wins, and its facing is used,
    // not the caller's.
    if (d.name != device.name) continue;
    ++counts_->opens[d.name];
    ++counts_->running[d.name];
    // Points at the running map but shares ownership of the whole Counts, so the stream's weak_ptr
    // expires with the Counts, not with this local.
    std::shared_ptr<std::map<std::string, int>> running(counts_, &counts_->running);
    return std::make_unique<CountedStream>(width, height, d.isFrontFacing, d.name, running);
  }
  Log::Warning(Cat("No camera named \"", device.name, "\""));
  return nullptr;
}

int ScriptedCamera::Opens(const std::string& name) const {
  auto it = counts_->opens.find(name);
  return it == counts_->opens.end() ? 0 : it->second;
}

int ScriptedCamera::Running(const std::string& name) const {
  auto it = counts_->running.find(name);
  return it == counts_->running.end() ? 0 : it->second;
}

}  // namespace engine
