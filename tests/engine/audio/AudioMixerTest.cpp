#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestClips.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/headless/HeadlessAudioDevice.h"

using namespace engine;
using audiotest::Constant;
using audiotest::Sine;

namespace {

class AudioMixerTest : public ::testing::Test {
 protected:
  AudioMixerTest() {
    auto device = std::make_unique<HeadlessAudioDevice>(48000);
    device_ = device.get();
    device_->SetKeepOutput(true);
    engine_ = std::make_unique<AudioEngine>(std::move(device), nullptr);
  }

  AudioMixer& mixer() { return engine_->mixer(); }
  // Frames of 1/60 s, as the stepped clock runs.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Advance(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
  // The left channel of everything mixed since the last call.
  std::vector<float> TakeLeft() {
    std::vector<float> left;
    for (size_t i = 0; i < device_->output().size(); i += 2) left.push_back(device_->output()[i]);
    device_->ClearOutput();
    return left;
  }
  static float MaxAbs(const std::vector<float>& v, size_t from = 0) {
    float m = 0;
    for (size_t i = from; i < v.size(); ++i) m = std::max(m, std::abs(v[i]));
    return m;
  }
  static float MaxStep(const std::vector<float>& v) {
    float m = 0;
    for (size_t i = 1; i < v.size(); ++i) m = std::max(m, std::abs(v[i] - v[i - 1]));
    return m;
  }

  HeadlessAudioDevice* device_;
  std::unique_ptr<AudioEngine> engine_;
};

}  // namespace

// The headless device takes exactly the stepped clock's time in frames, without drift.
TEST_F(AudioMixerTest, HeadlessDeviceFollowsTheSteppedClock) {
  Frames(60);
  EXPECT_EQ(device_->framesSubmitted(), 48000);
  HeadlessAudioDevice odd(44100);
  int64_t total = 0;
  for (int i = 0; i < 70; ++i) total += odd.FramesWanted(1.0 / 70);
  EXPECT_EQ(total, 44100);
}

// Pitch scales the playing time: a 1 s clip at pitch 2 ends after 0.5 s, at 0.5 after 2 s, and
// a clip at its own rate plays for its own length.
TEST_F(AudioMixerTest, PitchScalesPlayingTime) {
  struct Case {
    float pitch;
    int clipRate;
    float clipSeconds;
    double playSeconds;
  };
  for (Case c : {Case{2, 48000, 1, 0.5}, Case{0.5f, 48000, 1, 2.0}, Case{1, 22050, 1, 1.0}, Case{4, 44100, 2, 0.5}}) {
    auto clip = Constant(0.1f, c.clipSeconds, c.clipRate);
    VoiceHandle v = mixer().Play(clip, {.pitch = c.pitch});
    int frames = static_cast<int>(std::lround(c.playSeconds * 60));
    Frames(frames / 2);
    EXPECT_NEAR(mixer().Position(v) / c.clipRate, c.clipSeconds / 2, 1e-3) << c.pitch;
    Frames(frames / 2 - 1);
    EXPECT_TRUE(mixer().Exists(v)) << c.pitch;
    Frames(1);
    EXPECT_FALSE(mixer().Exists(v)) << c.pitch;
    EXPECT_EQ(mixer().Position(v), 0.0) << c.pitch;
  }
}

// Resampling moves the pitch: a 1000 Hz tone played at pitch 2 peaks at 2000 Hz, at 0.5 at
// 500 Hz.
TEST_F(AudioMixerTest, ResamplingMovesTheTone) {
  for (float pitch : {0.5f, 2.0f}) {
    VoiceHandle v = mixer().Play(Sine(1000, 1, 48000), {.pitch = pitch, .loop = true});
    Frames(10);
    std::vector<float> bins(1024);
    ASSERT_TRUE(mixer().GetSpectrum(bins, 0));
    int peak = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
    // Bins of 48000 / 2048 Hz.
    EXPECT_EQ(peak, static_cast<int>(std::lround(1000 * pitch / (48000.0 / 2048)))) << pitch;
    mixer().Stop(v);
  }
}

// A looping voice wraps its position and keeps playing.
TEST_F(AudioMixerTest, LoopingVoiceWraps) {
  VoiceHandle v = mixer().Play(Constant(0.1f, 1.0f), {.loop = true});
  Seconds(2.5);
  EXPECT_TRUE(mixer().Exists(v));
  EXPECT_NEAR(mixer().Position(v) / 48000, 0.5, 1e-6);
  mixer().SetLoop(v, false);
  Seconds(0.5);
  EXPECT_FALSE(mixer().Exists(v));
}

// Voices add up: two overlapping plays of one clip sound twice as loud, and the first ending
// leaves the second playing.
TEST_F(AudioMixerTest, OverlappingVoicesAddUp) {
  auto clip = Constant(0.25f, 1.0f);
  VoiceHandle a = mixer().Play(clip, {});
  Seconds(0.5);
  VoiceHandle b = mixer().Play(clip, {.volume = 0.5f});
  Frames(1);
  std::vector<float> left = TakeLeft();
  EXPECT_NEAR(left.back(), 0.25f + 0.125f, 1e-5f);
  Seconds(0.5);
  EXPECT_FALSE(mixer().Exists(a));
  EXPECT_TRUE(mixer().Exists(b));
  TakeLeft();
  Frames(1);
  EXPECT_NEAR(TakeLeft().back(), 0.125f, 1e-5f);
}

// Stopping is immediate for the caller (stopped, position 0) and quiet for the ear: the sound
// fades out over a few milliseconds instead of cutting off.
TEST_F(AudioMixerTest, StopFadesWithoutAClick) {
  VoiceHandle v = mixer().Play(Constant(1.0f, 2.0f), {});
  Frames(10);
  TakeLeft();
  mixer().Stop(v);
  EXPECT_FALSE(mixer().Exists(v));
  EXPECT_EQ(mixer().Position(v), 0.0);
  Frames(1);
  std::vector<float> left = TakeLeft();
  EXPECT_GT(left[0], 0.9f);
  EXPECT_LT(MaxStep(left), 0.01f);
  EXPECT_EQ(MaxAbs(left, 48000 / 200), 0.0f);  // silent after 5 ms
  EXPECT_EQ(mixer().VoiceCount(), 0);
}

// A voice starts with a 1 ms fade in, so a clip that begins at full level does not click.
TEST_F(AudioMixerTest, StartFadesIn) {
  mixer().Play(Constant(1.0f, 1.0f), {});
  Frames(1);
  std::vector<float> left = TakeLeft();
  EXPECT_LT(left[0], 0.05f);
  EXPECT_LT(MaxStep(left), 0.05f);
  EXPECT_FLOAT_EQ(left[48], 1.0f);
}

// Volume changes ramp instead of jumping; mute silences a voice that keeps its place.
TEST_F(AudioMixerTest, VolumeRampsAndMuteKeepsTime) {
  VoiceHandle v = mixer().Play(Constant(1.0f, 2.0f), {});
  Frames(2);
  TakeLeft();
  mixer().SetVolume(v, 0.2f);
  Frames(1);
  std::vector<float> left = TakeLeft();
  EXPECT_LT(MaxStep(left), 0.01f);
  EXPECT_FLOAT_EQ(left.back(), 0.2f);
  mixer().SetMute(v, true);
  double before = mixer().Position(v);
  Frames(6);
  EXPECT_EQ(TakeLeft().back(), 0.0f);
  EXPECT_NEAR(mixer().Position(v) - before, 4800, 1);
}

// A paused voice holds its position and resumes from it; pausing fades out.
TEST_F(AudioMixerTest, PauseHoldsThePosition) {
  VoiceHandle v = mixer().Play(Constant(1.0f, 2.0f), {});
  Seconds(0.5);
  mixer().SetPaused(v, true);
  double held = mixer().Position(v);
  TakeLeft();
  Seconds(1);
  std::vector<float> left = TakeLeft();
  EXPECT_LT(MaxStep(left), 0.01f);
  EXPECT_EQ(left.back(), 0.0f);
  EXPECT_TRUE(mixer().Exists(v));
  EXPECT_TRUE(mixer().IsPaused(v));
  EXPECT_EQ(mixer().Position(v), held);
  mixer().SetPaused(v, false);
  Seconds(0.5);
  EXPECT_NEAR(mixer().Position(v), held + 24000, 1);
}

// The listener volume scales the whole mix; at 0 the output is exact silence and the spectrum
// all zeros, though voices play on.
TEST_F(AudioMixerTest, ListenerVolumeZeroSilencesTheMix) {
  VoiceHandle v = mixer().Play(Sine(1000, 1, 48000), {.loop = true});
  mixer().SetListenerVolume(0.5f);
  Frames(2);
  EXPECT_NEAR(MaxAbs(TakeLeft(), 1000), 0.25f, 1e-3f);
  mixer().SetListenerVolume(0);
  Frames(1);
  TakeLeft();
  Frames(10);
  EXPECT_EQ(MaxAbs(TakeLeft()), 0.0f);
  std::vector<float> bins(64);
  mixer().GetSpectrum(bins, 0);
  EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);
  EXPECT_TRUE(mixer().Exists(v));
  mixer().SetListenerVolume(1);
  Frames(1);
  EXPECT_NEAR(MaxAbs(TakeLeft(), 400), 0.5f, 1e-3f);
}

// The listener's pause freezes every voice and silences the mix (after a fade); unpausing goes
// on from the same places.
TEST_F(AudioMixerTest, ListenerPauseFreezesEveryVoice) {
  VoiceHandle a = mixer().Play(Constant(0.5f, 2.0f), {});
  VoiceHandle b = mixer().Play(Constant(0.5f, 2.0f), {.loop = true});
  Seconds(0.5);
  mixer().SetListenerPaused(true);
  double pa = mixer().Position(a), pb = mixer().Position(b);
  TakeLeft();
  Seconds(3);
  std::vector<float> left = TakeLeft();
  EXPECT_LT(MaxStep(left), 0.01f);
  EXPECT_EQ(MaxAbs(left, 480), 0.0f);
  EXPECT_EQ(mixer().Position(a), pa);
  EXPECT_EQ(mixer().Position(b), pb);
  mixer().SetListenerPaused(false);
  Seconds(0.5);
  EXPECT_NEAR(mixer().Position(a), pa + 24000, 1);
  EXPECT_NEAR(TakeLeft().back(), 1.0f, 1e-5f);
}

// Hundreds of voices play at once, each heard, each ending on time.
TEST_F(AudioMixerTest, TwoHundredFiftyVoicesAtOnce) {
  auto clip = Constant(0.002f, 0.5f);
  std::vector<VoiceHandle> voices;
  for (int i = 0; i < 250; ++i) voices.push_back(mixer().Play(clip, {}));
  Frames(6);
  EXPECT_EQ(mixer().VoiceCount(), 250);
  EXPECT_NEAR(TakeLeft().back(), 0.5f, 1e-4f);
  for (VoiceHandle v : voices) EXPECT_TRUE(mixer().Exists(v));
  Frames(24);
  for (VoiceHandle v : voices) EXPECT_FALSE(mixer().Exists(v));
  EXPECT_EQ(mixer().VoiceCount(), 0);
}

// The spectrum of silence is all zeros; a pure tone centred on a bin reads its amplitude there;
// a tone between bins peaks in the nearest one.
TEST_F(AudioMixerTest, SpectrumOfSilenceAndOfTones) {
  std::vector<float> bins(64);
  ASSERT_TRUE(mixer().GetSpectrum(bins, 0));
  EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);
  Frames(3);
  mixer().GetSpectrum(bins, 0);
  EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);

  // 64 bins over 128 samples at 48 kHz: 375 Hz a bin.
  struct Case {
    float hz;
    int bin;
    float amplitude;  // expected reading at the bin, or 0 to skip
  };
  for (Case c : {Case{3750, 10, 0.5f}, Case{375 * 31, 31, 0.5f}, Case{1000, 3, 0}, Case{7000, 19, 0}}) {
    VoiceHandle v = mixer().Play(Sine(c.hz, 1, 48000), {.loop = true});
    Frames(3);
    mixer().GetSpectrum(bins, 0);
    int peak = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
    EXPECT_EQ(peak, c.bin) << c.hz;
    if (c.amplitude > 0) {
      EXPECT_NEAR(bins[c.bin], c.amplitude, 1e-3f) << c.hz;
      EXPECT_LT(bins[c.bin - 1] + bins[c.bin + 1], 1e-3f) << c.hz;
    }
    mixer().Stop(v);
    Frames(2);
    mixer().GetSpectrum(bins, 0);
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f) << "silent again after " << c.hz;
  }
}

// A bin count that is not a power of two from 64 to 8192, or a bad channel, is refused.
TEST_F(AudioMixerTest, SpectrumRefusesBadRequests) {
  std::vector<float> bins(100, 1.0f);
  EXPECT_FALSE(mixer().GetSpectrum(bins, 0));
  EXPECT_EQ(bins[0], 0.0f);
  std::vector<float> ok(64);
  EXPECT_FALSE(mixer().GetSpectrum(ok, 2));
  std::vector<float> big(8192);
  EXPECT_TRUE(mixer().GetSpectrum(big, 1));
}

// Pitches outside 0.05..20 are clamped, and an empty clip plays nothing.
TEST_F(AudioMixerTest, PitchIsClampedAndEmptyClipsRefused) {
  VoiceHandle fast = mixer().Play(Constant(0.1f, 1.0f), {.pitch = 100});
  Frames(3);  // 0.05 s at 20x = 1 s of clip
  EXPECT_FALSE(mixer().Exists(fast));
  VoiceHandle slow = mixer().Play(Constant(0.1f, 1.0f), {.pitch = 0});
  Seconds(1);
  EXPECT_NEAR(mixer().Position(slow), 0.05 * 48000, 1);
  EXPECT_TRUE(mixer().Play(nullptr, {}).empty());
}
