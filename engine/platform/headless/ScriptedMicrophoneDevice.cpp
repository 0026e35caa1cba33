/*
 * Plays fed samples back as microphone input at the pace of elapsed time. The device and its
 * streams share one queue and one open count, so samples fed before or during a recording reach
 * the next Read. Streams take samples out of that queue, so two open at once would split them
 * between them.
 */
#include "engine/platform/headless/ScriptedMicrophoneDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

class ScriptedMicrophoneDevice::Stream : public CaptureStream {
 public:
  // Holding the shared state by shared_ptr lets a stream outlive the device that opened it.
  Stream(std::shared_ptr<Shared> shared, int frequency) : shared_(std::move(shared)), frequency_(frequency) {
    ++shared_->open;
  }
  ~Stream() override { --shared_->open; }

  void Read(double elapsedSeconds, std::vector<float>& out) override {
    seconds_ += std::max(0.0, elapsedSeconds);
    int64_t total = std::llround(seconds_ * frequency_);
    // Only what the running total adds is delivered: at 16000 Hz, steps of 1/60 s give 267, 266,
    // 267.
    int64_t n = std::max<int64_t>(0, total - delivered_);
    delivered_ += n;
    auto& q = shared_->queue;
    int64_t fromQueue = std::min<int64_t>(n, static_cast<int64_t>(q.size()));
    out.insert(out.end(), q.begin(), q.begin() + fromQueue);
    q.erase(q.begin(), q.begin() + fromQueue);
    // Silence fills the shortfall, so the length still follows the clock: 267 due with 100 queued
    // gives 100 samples and 167 zeros.
    out.insert(out.end(), static_cast<size_t>(n - fromQueue), 0.0f);
  }

 private:
  std::shared_ptr<Shared> shared_;
  int frequency_;
  double seconds_ = 0;
  int64_t delivered_ = 0;
};

ScriptedMicrophoneDevice::ScriptedMicrophoneDevice()
    : shared_(std::make_shared<Shared>()), names_{"Scripted Microphone"} {}

std::vector<std::string> ScriptedMicrophoneDevice::DeviceNames() { return names_; }

std::unique_ptr<CaptureStream> ScriptedMicrophoneDevice::Open(const std::string& device, int frequency) {
  if (std::find(names_.begin(), names_.end(), device) == names_.end()) {
    Log::Warning(Cat("Microphone: no device named '", device, "'"));
    return nullptr;
  }
  if (refused_) {
    Log::Warning(Cat("Microphone: '", device, "' refused to open"));
    return nullptr;
  }
  return std::make_unique<Stream>(shared_, frequency);
}

void ScriptedMicrophoneDevice::Feed(std::span<const float> samples) {
  shared_->queue.insert(shared_->queue.end(), samples.begin(), samples.end());
}

size_t ScriptedMicrophoneDevice::pending() const { return shared_->queue.size(); }

void ScriptedMicrophoneDevice::SetDeviceNames(std::vector<std::string> names) { names_ = std::move(names); }

int ScriptedMicrophoneDevice::openStreams() const { return shared_->open; }

}  // namespace engine
