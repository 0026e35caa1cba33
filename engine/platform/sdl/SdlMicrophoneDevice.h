#pragma once
// The desktop's microphones through SDL2's audio capture: mono float at the rate the game asks
// for (SDL converts). Samples are taken from SDL's capture queue once a frame.

#include <memory>

#include "engine/audio/MicrophoneDevice.h"

namespace engine {

class SdlMicrophoneDevice : public MicrophoneDevice {
 public:
  // Null (with a warning) when SDL's audio cannot start; a machine without inputs still gets a
  // device, with no names.
  static std::unique_ptr<MicrophoneDevice> Create();
  ~SdlMicrophoneDevice() override;

  std::vector<std::string> DeviceNames() override;
  std::unique_ptr<CaptureStream> Open(const std::string& device, int frequency) override;

  SdlMicrophoneDevice() = default;

 private:
  class Stream;
};

}  // namespace engine
