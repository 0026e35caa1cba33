/*
 * Records by polling SDL's capture queue rather than through a callback. Open starts a device at
 * once and wraps its id in a stream, whose Read empties whatever has gathered since the last call.
 * The device object itself only holds a reference on SDL's audio subsystem.
 */
#include "engine/platform/sdl/SdlMicrophoneDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

class SdlMicrophoneDevice::Stream : public CaptureStream {
 public:
  explicit Stream(SDL_AudioDeviceID id) : id_(id) {}
  ~Stream() override { SDL_CloseAudioDevice(id_); }

  // The elapsed time is ignored because the hardware sets the pace; new samples are appended after
  // what out already holds.
  void Read(double, std::vector<float>& out) override {
    Uint32 bytes = SDL_GetQueuedAudioSize(id_);
    size_t count = bytes / sizeof(float);
    if (count == 0) return;
    size_t at = out.size();
    out.resize(at + count);
    Uint32 got = SDL_DequeueAudio(id_, out.data() + at, static_cast<Uint32>(count * sizeof(float)));
    // Grown for the size asked about, then cut to what SDL really handed over, so no unfilled
    // samples remain.
    out.resize(at + got / sizeof(float));
  }

 private:
  SDL_AudioDeviceID id_;
};

std::unique_ptr<MicrophoneDevice> SdlMicrophoneDevice::Create() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(Cat("Microphone: SDL audio could not start: ", SDL_GetError()));
    return nullptr;
  }
  return std::make_unique<SdlMicrophoneDevice>();
}

// SDL counts these references, so sound output that took its own keeps running.
SdlMicrophoneDevice::~SdlMicrophoneDevice() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

std::vector<std::string> SdlMicrophoneDevice::DeviceNames() {
  std::vector<std::string> names;
  // SDL may answer -1 when it cannot list devices; the loop then doesn't run and the list is
  // empty.
  int count = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 1);
    if (name) names.emplace_back(name);
  }
  return names;
}

std::unique_ptr<CaptureStream> SdlMicrophoneDevice::Open(const std::string& device, int frequency) {
  SDL_AudioSpec want{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = nullptr;  // queued capture
  SDL_AudioSpec have{};
  // Allowing no changes makes SDL convert to the exact format and rate asked for, so have needs no
  // check.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
  if (id == 0) {
    Log::Warning(Cat("Microphone: '", device, "' could not be opened: ", SDL_GetError()));
    return nullptr;
  }
  SDL_PauseAudioDevice(id, 0);
  return std::make_unique<Stream>(id);
}

}  // namespace engine
