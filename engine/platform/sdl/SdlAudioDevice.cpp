/*
 * Plays sound by pushing frames into SDL's queue instead of answering a callback. FramesWanted
 * measures how far the queue has drained below its target depth, and Submit tops it up. Create
 * takes one reference on SDL's audio subsystem, which the destructor gives back.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The queue is kept at least this deep, and deeper when frames run long.
constexpr double kMinLatencySeconds = 0.04;
constexpr double kMaxLatencySeconds = 0.25;
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(float));

}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Create(int preferredRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(Cat("Audio: SDL audio could not start: ", SDL_GetError()));
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = preferredRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = nullptr;  // queued output
  SDL_AudioSpec have{};
  // Only the rate may differ from the request; SDL converts the rest, so have.freq is the rate to
  // mix at.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    Log::Warning(Cat("Audio: no output device: ", SDL_GetError()));
    // Balances the init above, as no object exists yet whose destructor would.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  Log::Info(Cat("Audio: output through ", driver ? driver : "?", " at ", have.freq, " Hz"));
  // SDL opens devices paused; until this call the queue would not drain.
  SDL_PauseAudioDevice(id, 0);
  return std::make_unique<SdlAudioDevice>(id, have.freq, std::string("sdl:") + (driver ? driver : "?"));
}

SdlAudioDevice::SdlAudioDevice(uint32_t device, int rate, std::string name)
    : device_(device), rate_(rate), name_(std::move(name)) {}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::FramesWanted(double elapsedSeconds) {
  // Two frames' worth, within the limits: 1/60 s gives 0.033, raised to 0.04, so 1920 frames at
  // 48000 Hz; with 500 queued, 1420 are wanted.
  double latency = std::clamp(2.0 * elapsedSeconds, kMinLatencySeconds, kMaxLatencySeconds);
  int target = static_cast<int>(latency * rate_);
  int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame);
  return std::max(0, target - queued);
}

void SdlAudioDevice::Submit(const float* interleavedStereo, int frames) {
  if (frames <= 0) return;
  if (SDL_QueueAudio(device_, interleavedStereo, static_cast<Uint32>(frames) * kBytesPerFrame) != 0)
    Log::Warning(Cat("Audio: queueing failed: ", SDL_GetError()));
}

}  // namespace engine
