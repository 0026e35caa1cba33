#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/MicrophoneDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlMicrophoneDevice.h"

using namespace engine;

namespace {

// The dummy driver unless the environment names one: no sound card is needed.
void PreferDummyDriver() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }

}  // namespace

// The SDL output opens (on the dummy driver in CI), asks for enough frames to fill its queue and
// asks for fewer once they are queued.
TEST(SdlAudioDevice, QueuesWhatItAsksFor) {
  PreferDummyDriver();
  auto device = SdlAudioDevice::Create();
  if (!device) GTEST_SKIP() << "no SDL audio output on this machine";
  EXPECT_GT(device->SampleRate(), 0);
  int first = device->FramesWanted(1.0 / 60);
  EXPECT_GE(first, device->SampleRate() / 50);  // at least 20 ms
  std::vector<float> silence(2 * static_cast<size_t>(first), 0.0f);
  device->Submit(silence.data(), first);
  EXPECT_LT(device->FramesWanted(1.0 / 60), first);
}

// A microphone name the machine does not have opens nothing, with a warning.
TEST(SdlMicrophoneDevice, UnknownDeviceOpensNothing) {
  PreferDummyDriver();
  auto mic = SdlMicrophoneDevice::Create();
  if (!mic) GTEST_SKIP() << "no SDL audio on this machine";
  LogCapture log;
  EXPECT_FALSE(mic->Open("no such microphone anywhere", 10000));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be opened"));
}
