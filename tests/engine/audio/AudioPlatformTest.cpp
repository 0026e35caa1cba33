#include <gtest/gtest.h>

#include "engine/audio/AudioPlatform.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "../storage/TempDir.h"
#include "AudioTestClips.h"

using namespace engine;

namespace {

// An output that asks for a fixed amount each frame, like a sound card would regardless of the
// frame's length.
class FixedDevice : public AudioDevice {
 public:
  std::string Name() const override { return "fixed"; }
  int SampleRate() const override { return 44100; }
  int FramesWanted(double) override { return 441; }
  void Submit(const float*, int frames) override { submitted += frames; }
  int submitted = 0;
};

class SoundCardPlatform : public HeadlessPlatform, public AudioPlatform {
 public:
  AudioPlatform* Audio() override { return this; }
  std::unique_ptr<AudioDevice> CreateAudioDevice() override {
    if (!withOutput) return nullptr;
    auto d = std::make_unique<FixedDevice>();
    device = d.get();
    return d;
  }
  std::unique_ptr<MicrophoneDevice> CreateMicrophoneDevice() override { return nullptr; }
  bool withOutput = true;
  FixedDevice* device = nullptr;
};

}  // namespace

// A platform with sound hardware gives the audio system its devices, and the mix follows what
// the device asks for; a platform without them runs headless with the scripted microphone.
TEST(AudioPlatform, ThePlatformChoosesTheDevices) {
  engine::testing_support::TempDir dir;
  EngineOptions options;
  options.dataDir = dir.Path();
  auto platform = std::make_unique<SoundCardPlatform>();
  SoundCardPlatform* raw = platform.get();
  {
    Engine e(std::move(platform), options);
    AudioSystem& audio = e.world().GetSystem<AudioSystem>();
    EXPECT_EQ(audio.output().Name(), "fixed");
    EXPECT_EQ(audio.mixer().sampleRate(), 44100);
    EXPECT_FALSE(audio.headlessOutput());
    EXPECT_FALSE(audio.scriptedMicrophone());
    EXPECT_TRUE(Microphone::devices().empty());  // the platform has no microphone
    auto* s = GameObject::Create("Music")->AddComponent<AudioSource>();
    s->SetClip(audiotest::Constant(0.1f, 2.0f, 44100));
    s->Play();
    for (int i = 0; i < 10; ++i) e.Frame();
    EXPECT_EQ(raw->device->submitted, 4410);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4f);  // 10 x 441 frames, whatever the frame time

    // Without a usable output the game runs on the headless one, clocked by the frame time.
    raw->withOutput = false;
    e.Restart();
    AudioSystem& fallback = e.world().GetSystem<AudioSystem>();
    EXPECT_EQ(fallback.output().Name(), "headless");
    EXPECT_TRUE(fallback.headlessOutput());
  }
  Engine plain(std::make_unique<HeadlessPlatform>(), options);
  AudioSystem& headless = plain.world().GetSystem<AudioSystem>();
  EXPECT_EQ(headless.output().Name(), "headless");
  EXPECT_TRUE(headless.scriptedMicrophone());
  EXPECT_EQ(Microphone::devices().size(), 1u);
}
