#pragma once
// What a platform with real sound hardware offers the audio module. A Platform whose Audio()
// gives one (the SDL one) gives the audio system its output and microphones; any other platform
// (headless, tests) gets the stepped headless output and the scripted microphone.
//
//   class SdlPlatform : public Platform, public AudioPlatform {
//     AudioPlatform* Audio() override { return this; }
//     std::unique_ptr<AudioDevice> CreateAudioDevice() override { return SdlAudioDevice::Create(); }
//     std::unique_ptr<MicrophoneDevice> CreateMicrophoneDevice() override { return SdlMicrophoneDevice::Create(); }
//   };

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MicrophoneDevice.h"

namespace engine {

class AudioPlatform {
 public:
  virtual ~AudioPlatform() = default;
  // Null when there is no usable output: the game then runs on a headless output clocked by the
  // frame time, silent but with the same positions.
  virtual std::unique_ptr<AudioDevice> CreateAudioDevice() = 0;
  // Null when the machine's inputs cannot be reached: no microphone.
  virtual std::unique_ptr<MicrophoneDevice> CreateMicrophoneDevice() = 0;
};

}  // namespace engine
