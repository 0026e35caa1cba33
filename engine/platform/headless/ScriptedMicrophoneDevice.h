#pragma once
// The microphone of tests and headless runs. It behaves like a real input on the stepped clock:
// an open stream delivers frequency x elapsed samples each frame, taken from what the test fed
// (in order) and silence once that runs out. A test can take the device away (no names) or
// make it refuse to open, as a missing or denied microphone would.

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneDevice.h"

namespace engine {

class ScriptedMicrophoneDevice : public MicrophoneDevice {
 public:
  ScriptedMicrophoneDevice();

  std::vector<std::string> DeviceNames() override;
  std::unique_ptr<CaptureStream> Open(const std::string& device, int frequency) override;

  // Queues samples that the next frames deliver, at the rate the recording was started with.
  void Feed(std::span<const float> samples);
  // Samples fed and not delivered yet.
  size_t pending() const;
  void SetDeviceNames(std::vector<std::string> names);
  void SetRefused(bool refused) { refused_ = refused; }
  int openStreams() const;

 private:
  struct Shared {
    std::deque<float> queue;
    int open = 0;
  };
  class Stream;
  std::shared_ptr<Shared> shared_;
  std::vector<std::string> names_;
  bool refused_ = false;
};

}  // namespace engine
