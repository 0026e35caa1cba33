#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessAudioDevice.h"
#include "engine/platform/headless/ScriptedMicrophoneDevice.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

using namespace engine;
using audiotest::Constant;
using audiotest::Sine;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { Output().SetKeepOutput(true); }

  AudioSystem& Audio() { return h.world().GetSystem<AudioSystem>(); }
  HeadlessAudioDevice& Output() { return *Audio().headlessOutput(); }

  AudioSource* MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip, bool playOnAwake = false) {
    GameObject* go = GameObject::Create(name);
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(playOnAwake);
    source->SetClip(std::move(clip));
    return source;
  }
  // The left channel of the last frame's mix.
  std::vector<float> LastFrame() {
    const auto& out = Output().output();
    std::vector<float> left;
    for (size_t i = out.size() >= 1600 ? out.size() - 1600 : 0; i < out.size(); i += 2) left.push_back(out[i]);
    return left;
  }
  float LastSample() { return Output().output().empty() ? 0.0f : Output().output()[Output().output().size() - 2]; }
  float LoudestOfLastFrame() {
    float m = 0;
    for (float v : LastFrame()) m = std::max(m, std::abs(v));
    return m;
  }

  engine::testing::Harness h;
};

}  // namespace

// A playing source's time runs with the clip at pitch x unscaled time: a 1 s clip at pitch 2
// reads 0.5 s after 0.25 s and has ended after 0.5 s, when isPlaying is false and time reads 0.
TEST_F(AudioSourceTest, PitchTwoHalvesThePlayingTime) {
  AudioSource* s = MakeSource("Voice", Constant(0.2f, 1.0f));
  s->SetPitch(2);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  h.Advance(0.25);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  EXPECT_EQ(s->timeSamples(), 24000);
  h.Step(14);
  EXPECT_TRUE(s->isPlaying());
  h.Step(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_EQ(s->timeSamples(), 0);
}

// Game time scale does not touch sound: with time stopped the source plays on.
TEST_F(AudioSourceTest, TimeRunsOnUnscaledTime) {
  AudioSource* s = MakeSource("Voice", Constant(0.2f, 2.0f));
  Time::SetTimeScale(0);
  s->Play();
  h.Advance(1.0);
  EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
  Time::SetTimeScale(1);
}

// A looping source's time wraps at the clip's end and it keeps playing.
TEST_F(AudioSourceTest, LoopingTimeWraps) {
  AudioSource* s = MakeSource("Music", Constant(0.2f, 1.0f));
  s->SetLoop(true);
  s->Play();
  h.Advance(1.5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  h.Advance(1.0);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
}

// A one-shot plays on top of the clip and goes on when a plain Play restarts the clip; both are
// heard together, and the one-shot alone keeps the source playing.
TEST_F(AudioSourceTest, OneShotOverlapsWhilePlayRestarts) {
  AudioSource* s = MakeSource("Effects", Constant(0.25f, 2.0f));
  s->Play();
  h.Advance(0.5);
  s->PlayOneShot(Constant(0.125f, 1.0f), 2);
  h.Step(1);
  EXPECT_NEAR(LastSample(), 0.5f, 1e-5f);
  s->Play();  // restarts the clip, not the one-shot
  h.Step(1);
  EXPECT_NEAR(s->time(), 1.0f / 60, 1e-4f);
  EXPECT_NEAR(LastSample(), 0.5f, 1e-5f);
  h.Advance(1.0);
  EXPECT_NEAR(LastSample(), 0.25f, 1e-5f);  // the one-shot has ended

  AudioSource* shots = MakeSource("Shots", nullptr);
  shots->PlayOneShot(Constant(0.1f, 0.5f));
  EXPECT_TRUE(shots->isPlaying());
  EXPECT_EQ(shots->time(), 0.0f);
  h.Advance(0.5);
  EXPECT_FALSE(shots->isPlaying());
}

// Two plain plays in quick succession: the second cuts the first; two one-shots overlap.
TEST_F(AudioSourceTest, PlayCutsAndOneShotsOverlap) {
  auto click = Constant(0.2f, 1.0f);
  AudioSource* s = MakeSource("Effects", nullptr);
  s->SetClip(click);
  s->Play();
  h.Step(1);
  s->Play();
  h.Step(2);
  EXPECT_NEAR(LastSample(), 0.2f, 1e-5f);
  s->Stop();
  s->PlayOneShot(click);
  h.Step(1);
  s->PlayOneShot(click);
  h.Step(2);
  EXPECT_NEAR(LastSample(), 0.4f, 1e-5f);
}

// Stop silences the clip and every one-shot, and rewinds to 0.
TEST_F(AudioSourceTest, StopRewindsAndSilences) {
  AudioSource* s = MakeSource("Effects", Constant(0.25f, 2.0f));
  s->Play();
  s->PlayOneShot(Constant(0.25f, 2.0f));
  h.Advance(0.5);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  h.Step(2);
  EXPECT_EQ(LoudestOfLastFrame(), 0.0f);
}

// Pause holds the time and silences; UnPause goes on from there; Play after Pause restarts.
TEST_F(AudioSourceTest, PauseHoldsTheTime) {
  AudioSource* s = MakeSource("Music", Constant(0.25f, 3.0f));
  s->Play();
  h.Advance(0.5);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  h.Advance(1.0);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  EXPECT_EQ(LoudestOfLastFrame(), 0.0f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  h.Advance(0.5);
  EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
  s->Pause();
  s->Play();
  h.Step(1);
  EXPECT_NEAR(s->time(), 1.0f / 60, 1e-4f);
}

// Mute and a volume of 0 silence a source that keeps playing and keeps its time.
TEST_F(AudioSourceTest, MuteAndVolumeKeepPlaying) {
  AudioSource* s = MakeSource("Music", Constant(0.5f, 3.0f));
  s->SetVolume(0.5f);
  s->Play();
  h.Step(2);
  EXPECT_NEAR(LastSample(), 0.25f, 1e-5f);
  s->SetMute(true);
  h.Advance(0.5);
  EXPECT_EQ(LoudestOfLastFrame(), 0.0f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 2.0f / 60 + 0.5f, 1e-4f);
  s->SetMute(false);
  s->SetVolume(2);  // clamped to 1
  EXPECT_EQ(s->volume(), 1.0f);
  h.Step(1);
  EXPECT_NEAR(LastSample(), 0.5f, 1e-5f);
}

// Setting the time while stopped starts the next Play there; while playing it seeks.
TEST_F(AudioSourceTest, TimeCanBeSet) {
  AudioSource* s = MakeSource("Song", Constant(0.1f, 4.0f));
  s->SetTime(2.5f);
  EXPECT_NEAR(s->time(), 2.5f, 1e-4f);
  s->Play();
  h.Advance(0.5);
  EXPECT_NEAR(s->time(), 3.0f, 1e-4f);
  s->SetTime(1.0f);
  EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
  s->SetTimeSamples(48000 * 3);
  EXPECT_EQ(s->timeSamples(), 48000 * 3);
  h.Advance(1.0);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}

// playOnAwake starts a source with a clip as it is enabled; deactivating its object stops it
// and activating it again plays from the start. Changing the clip stops the old one.
TEST_F(AudioSourceTest, PlayOnAwakeAndActivation) {
  GameObject* go = GameObject::Create("Music");
  auto* s = go->AddComponent<AudioSource>();
  EXPECT_TRUE(s->playOnAwake());
  EXPECT_FALSE(s->isPlaying());  // no clip yet
  GameObject* other = GameObject::Create("Radio");
  other->SetActive(false);
  auto* radio = other->AddComponent<AudioSource>();
  radio->SetClip(Constant(0.1f, 3.0f));
  other->SetActive(true);
  EXPECT_TRUE(radio->isPlaying());
  h.Advance(1.0);
  other->SetActive(false);
  EXPECT_FALSE(radio->isPlaying());
  other->SetActive(true);
  EXPECT_TRUE(radio->isPlaying());
  EXPECT_EQ(radio->time(), 0.0f);
  radio->SetClip(Constant(0.1f, 3.0f));
  EXPECT_FALSE(radio->isPlaying());
}

// A disabled source refuses to play, with a warning.
TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
  AudioSource* s = MakeSource("Off", Constant(0.1f, 1.0f));
  s->SetEnabled(false);
  s->Play();
  s->PlayOneShot(Constant(0.1f, 1.0f));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "AudioSource.Play: 'Off'"));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "AudioSource.PlayOneShot: 'Off'"));
}

// A copy of a source takes its settings but not its sound.
TEST_F(AudioSourceTest, CopiesTakeSettingsNotSound) {
  AudioSource* s = MakeSource("Key", Constant(0.1f, 2.0f));
  s->SetPitch(1.5f);
  s->SetVolume(0.3f);
  s->SetLoop(true);
  s->Play();
  auto* copy = Object::Instantiate(s);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_FLOAT_EQ(copy->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(copy->volume(), 0.3f);
  EXPECT_TRUE(copy->loop());
  EXPECT_EQ(copy->clip(), s->clip());
  EXPECT_TRUE(s->isPlaying());
}

// The listener volume at 0 silences everything, music included, while sources play on; at 1
// they are heard again. The spectrum of that silence is all zeros.
TEST_F(AudioSourceTest, ListenerVolumeZeroSilencesTheMix) {
  AudioSource* music = MakeSource("Music", Sine(3750, 1, 48000));
  music->SetLoop(true);
  music->Play();
  h.Step(2);
  EXPECT_GT(LoudestOfLastFrame(), 0.4f);
  AudioListener::SetVolume(0);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  h.Step(2);
  EXPECT_EQ(LoudestOfLastFrame(), 0.0f);
  std::vector<float> bins(64, 1.0f);
  AudioListener::GetSpectrumData(bins, 0);
  EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);
  EXPECT_TRUE(music->isPlaying());
  AudioListener::SetVolume(1);
  h.Step(1);
  EXPECT_GT(LoudestOfLastFrame(), 0.4f);
}

// The listener's output spectrum (64 bins, channel 0): zeros in silence, and a pure tone peaks
// in its own bin (bins of 375 Hz at 48 kHz).
TEST_F(AudioSourceTest, SpectrumOfAPureTone) {
  std::vector<float> bins(64, 1.0f);
  h.Step(2);
  AudioListener::GetSpectrumData(bins, 0);
  EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);
  AudioSource* tone = MakeSource("Tone", Sine(3750, 1, 48000, 0.8f));
  tone->SetLoop(true);
  tone->Play();
  h.Step(2);
  AudioListener::GetSpectrumData(bins, 0);
  EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), 10);
  EXPECT_NEAR(bins[10], 0.8f, 1e-3f);
  float edges = 0;
  for (int k : {0, 1, 2, 3, 60, 61, 62, 63}) edges += bins[k];
  EXPECT_LT(edges, 0.01f);
  std::vector<float> odd(100);
  AudioListener::GetSpectrumData(odd, 0);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "GetSpectrumData"));
}

// The listener's pause freezes every source; lifting it lets them go on.
TEST_F(AudioSourceTest, ListenerPauseFreezesSources) {
  AudioSource* a = MakeSource("A", Constant(0.2f, 3.0f));
  a->Play();
  h.Advance(0.5);
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  h.Advance(1.0);
  EXPECT_NEAR(a->time(), 0.5f, 1e-4f);
  EXPECT_EQ(LoudestOfLastFrame(), 0.0f);
  AudioListener::SetPause(false);
  h.Advance(0.5);
  EXPECT_NEAR(a->time(), 1.0f, 1e-4f);
}

// Minimising the application pauses all sound; restoring it resumes.
TEST_F(AudioSourceTest, ApplicationPauseFreezesSound) {
  AudioSource* a = MakeSource("A", Constant(0.2f, 3.0f));
  a->Play();
  h.Advance(0.5);
  h.world().ApplicationPause(true);
  h.Advance(1.0);
  EXPECT_NEAR(a->time(), 0.5f, 1e-4f);
  h.world().ApplicationPause(false);
  h.Advance(0.5);
  EXPECT_NEAR(a->time(), 1.0f, 1e-4f);
}

// Two hundred sources play at once, each heard and each ending on time.
TEST_F(AudioSourceTest, TwoHundredSourcesAtOnce) {
  auto clip = Constant(0.002f, 0.5f);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 200; ++i) sources.push_back(MakeSource("Key", clip));
  for (AudioSource* s : sources) s->Play();
  h.Step(2);
  EXPECT_NEAR(LastSample(), 0.4f, 1e-4f);
  for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
  h.Advance(0.5);
  for (AudioSource* s : sources) EXPECT_FALSE(s->isPlaying());
}

// A clip played at a point is heard at its volume within a unit of the listener and falls off
// as 1 / distance beyond; without a listener it plays at its volume.
TEST_F(AudioSourceTest, PlayClipAtPoint) {
  AudioSource::PlayClipAtPoint(Constant(0.5f, 1.0f), Vector3(0, 0, 0), 0.8f);
  h.Step(2);
  EXPECT_NEAR(LastSample(), 0.4f, 1e-5f);
  h.Advance(1.0);
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<AudioListener>();
  camera->transform()->SetPosition(Vector3(0, 0, -4));
  AudioSource::PlayClipAtPoint(Constant(0.5f, 1.0f), Vector3(0, 0, 0), 0.8f);
  h.Step(2);
  EXPECT_NEAR(LastSample(), 0.1f, 1e-5f);
  h.Advance(1.0);
  EXPECT_EQ(Audio().mixer().VoiceCount(), 0);
}

// A scene load ends the sounds played at a point, as it ends every source of the old scene.
TEST_F(AudioSourceTest, SceneLoadEndsSoundsAtAPoint) {
  AudioSource* music = MakeSource("Music", Constant(0.1f, 5.0f));
  music->Play();
  AudioSource::PlayClipAtPoint(Constant(0.1f, 5.0f), Vector3(0, 0, 0), 1);
  h.Step(1);
  EXPECT_EQ(Audio().mixer().VoiceCount(), 2);
  h.Load("Splash");
  h.Step(2);
  EXPECT_EQ(Audio().mixer().VoiceCount(), 0);
  EXPECT_EQ(LoudestOfLastFrame(), 0.0f);
}

// The microphone through the running engine: 20 s looping at 10000 Hz, fed by the test, wraps
// its write position; the recording's clip can be played by a source.
TEST_F(AudioSourceTest, MicrophoneLoopsThroughTheEngine) {
  ASSERT_EQ(Microphone::devices().size(), 1u);
  auto clip = Microphone::Start("", true, 20, 10000);
  ASSERT_TRUE(clip);
  Audio().scriptedMicrophone()->Feed(std::vector<float>(10000, 0.5f));
  h.Advance(19.5);
  EXPECT_EQ(Microphone::GetPosition(""), 195000);
  h.Advance(1.0);
  EXPECT_EQ(Microphone::GetPosition(""), 5000);
  EXPECT_TRUE(Microphone::IsRecording(""));
  AudioSource* replay = MakeSource("Replay", clip);
  replay->SetTimeSamples(6000);  // the first 5000 samples hold the silence after the wrap
  replay->Play();
  h.Step(2);
  EXPECT_NEAR(LastSample(), 0.5f, 1e-5f);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
}

// A restart starts the listener again at volume 1, as a new process would.
TEST_F(AudioSourceTest, RestartResetsTheListener) {
  AudioListener::SetVolume(0);
  AudioListener::SetPause(true);
  h.Restart();
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FALSE(AudioListener::pause());
}
