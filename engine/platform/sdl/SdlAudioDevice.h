#pragma once
// The sound card through SDL2's queued output (float stereo, 48 kHz asked, what the driver gives
// taken). The mixer runs on the main thread and keeps the queue a few frames deep, so the audio
// thread only copies; a long hitch empties the queue and SDL plays silence until the next frame.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  // Null (with a warning) when SDL has no output device to open.
  static std::unique_ptr<AudioDevice> Create(int preferredRate = 48000);
  ~SdlAudioDevice() override;

  std::string Name() const override { return name_; }
  int SampleRate() const override { return rate_; }
  int FramesWanted(double elapsedSeconds) override;
  void Submit(const float* interleavedStereo, int frames) override;

  SdlAudioDevice(uint32_t device, int rate, std::string name);

 private:
  uint32_t device_;
  int rate_;
  std::string name_;
};

}  // namespace engine
