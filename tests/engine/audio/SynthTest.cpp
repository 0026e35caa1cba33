#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// The frequency of the strongest bin over 4096 samples from `from` (bins of rate / 4096 Hz).
float PeakHz(std::span<const float> s, size_t from, int rate) {
  std::vector<float> window(4096, 0.0f);
  for (size_t i = 0; i < window.size() && from + i < s.size(); ++i) window[i] = s[from + i];
  std::vector<float> bins(2048);
  AudioSpectrum::Compute(window, bins);
  size_t peak = static_cast<size_t>(std::max_element(bins.begin() + 1, bins.end()) - bins.begin());
  return static_cast<float>(peak) * rate / 4096.0f;
}

float Energy(std::span<const float> s, size_t from, size_t to) {
  float e = 0;
  for (size_t i = from; i < to; ++i) e += s[i] * s[i];
  return e;
}

}  // namespace

// The envelope rises, falls to its sustain, holds, and releases to silence.
TEST(Synth, EnvelopeShape) {
  SoundEnvelope env{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    float t, duration, level;
  };
  for (Case c : {Case{0, 1, 0}, Case{0.05f, 1, 0.5f}, Case{0.1f, 1, 1}, Case{0.15f, 1, 0.75f}, Case{0.5f, 1, 0.5f},
                 Case{1.1f, 1, 0.25f}, Case{1.2f, 1, 0}, Case{3, 1, 0}, Case{0.15f, 0.05f, 0.25f}, Case{-1, 1, 0}})
    EXPECT_NEAR(env.Level(c.t, c.duration), c.level, 1e-5f) << c.t << " of " << c.duration;
}

// Each wave sounds at the pitch asked for, starts and ends at silence, and stays in range.
TEST(Synth, TonesSoundAtTheirPitch) {
  for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
    Synth s(0.5f, 44100);
    s.Tone(0, 0.3f, 440, 0.5f, wave, {0.01f, 0.05f, 0.8f, 0.1f});
    auto samples = s.samples();
    EXPECT_NEAR(PeakHz(samples, 2000, 44100), 440, 44100 / 4096.0f) << static_cast<int>(wave);
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_NEAR(samples[static_cast<size_t>(0.4 * 44100) - 1], 0.0f, 1e-3f);
    EXPECT_EQ(samples.back(), 0.0f);
    EXPECT_LE(s.Peak(), 0.6f);
  }
}

// A glide ends where it aims.
TEST(Synth, GlideEndsAtItsTarget) {
  Synth s(1.0f, 44100);
  s.Glide(0, 1.0f, 300, 1200, 0.5f, Waveform::Sine, {0.001f, 0, 1, 0});
  EXPECT_LT(PeakHz(s.samples(), 0, 44100), 420);
  EXPECT_GT(PeakHz(s.samples(), 44100 - 4096, 44100), 1000);
}

// Noise is repeatable by seed, different between seeds, and the low-pass takes out the highs.
TEST(Synth, NoiseBursts) {
  auto burst = [](uint32_t seed, float cutoff) {
    Synth s(0.2f, 44100);
    s.Noise(0, 0.15f, 0.5f, {0.001f, 0, 1, 0.01f}, cutoff, seed);
    return std::vector<float>(s.samples().begin(), s.samples().end());
  };
  EXPECT_EQ(burst(7, 0), burst(7, 0));
  EXPECT_NE(burst(7, 0), burst(8, 0));
  auto high = [](const std::vector<float>& v) {
    std::vector<float> bins(2048);
    AudioSpectrum::Compute(std::span<const float>(v.data() + 100, 4096), bins);
    float e = 0;
    for (size_t k = 1024; k < bins.size(); ++k) e += bins[k];
    return e;
  };
  EXPECT_LT(high(burst(7, 1000)), 0.1f * high(burst(7, 0)));
}

// A chime rings at its strike tone, dies away, and ends in silence.
TEST(Synth, ChimeRingsAway) {
  Synth s(1.2f, 44100);
  s.Chime(0, 880, 0.8f, 1.0f);
  auto v = s.samples();
  EXPECT_NEAR(PeakHz(v, 0, 44100), 880, 44100 / 4096.0f);
  EXPECT_LT(Energy(v, 40000, 44100), 0.01f * Energy(v, 0, 4100));
  EXPECT_EQ(v[44099], 0.0f);
  EXPECT_EQ(v.back(), 0.0f);
}

// A plucked string sounds near its pitch and decays.
TEST(Synth, PluckDecays) {
  Synth s(1.0f, 44100);
  s.Pluck(0, 220, 0.8f, 0.8f, 3);
  auto v = s.samples();
  EXPECT_NEAR(PeakHz(v, 4000, 44100), 220, 3 * 44100 / 4096.0f);
  EXPECT_LT(Energy(v, 30000, 34000), 0.05f * Energy(v, 500, 4500));
}

// With wrapping on, a note that runs past the end continues at the start, for seamless loops.
TEST(Synth, WrapCarriesNotesRoundTheLoop) {
  Synth plain(1.0f, 8000), looped(1.0f, 8000);
  looped.SetWrap(true);
  for (Synth* s : {&plain, &looped}) s->Tone(0.9f, 0.3f, 200, 0.5f, Waveform::Sine, {0.01f, 0, 1, 0.05f});
  EXPECT_EQ(Energy(plain.samples(), 0, 1600), 0.0f);
  EXPECT_GT(Energy(looped.samples(), 0, 1600), 1.0f);
}

// Normalising scales to the asked peak; a clip carries the rate and samples.
TEST(Synth, NormaliseAndClip) {
  Synth s(0.1f, 22050);
  s.Tone(0, 0.05f, 1000, 0.1f);
  s.Normalize(0.8f);
  EXPECT_NEAR(s.Peak(), 0.8f, 1e-6f);
  auto clip = s.ToClip("beep");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->samples(), 2205);
  Synth quiet(0.1f);
  quiet.Normalize();
  EXPECT_EQ(quiet.Peak(), 0.0f);
}

// Note frequencies follow equal temperament from A4.
TEST(Synth, NoteFrequencies) {
  EXPECT_FLOAT_EQ(Synth::NoteFrequency(0), 440.0f);
  EXPECT_NEAR(Synth::NoteFrequency(12), 880.0f, 1e-3f);
  EXPECT_NEAR(Synth::NoteFrequency(-9), 261.626f, 1e-2f);
}
