#include "content/sounds/PianoSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/Synth.h"

namespace content {

using engine::AudioClip;
using engine::SoundEnvelope;
using engine::Synth;

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kA2 = -24;  // semitones from A4

// One partial of a note: its frequency as a ratio to the note's, its level, and how long it
// takes to fall by 60 dB; a part `fastShare` of it falls by 60 dB within `fastRing` first, as a
// struck string's sound does.
struct Partial {
  double ratio;
  double level;
  double ring;
  double fastShare = 0;
  double fastRing = 1;
};

// A note made of partials, with an attack of `attackSeconds` and a tail faded to exact silence
// over its last tenth, so the clip starts and stops without a click.
std::vector<float> Partials(double hz, float seconds, const std::vector<Partial>& partials, double attackSeconds) {
  const size_t count = static_cast<size_t>(seconds * kRate);
  std::vector<float> out(count, 0.0f);
  const double attack = std::max(1.0, attackSeconds * kRate);
  const double fadeFrom = 0.9 * static_cast<double>(count);
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    if (f >= kRate * 0.45) continue;
    const double w = kTwoPi * f / kRate;
    // Each part of the envelope falls by a fixed factor a sample.
    const double slowStep = std::exp(std::log(0.001) / (p.ring * kRate));
    const double fastStep = std::exp(std::log(0.001) / (p.fastRing * kRate));
    double slow = 1 - p.fastShare, fast = p.fastShare;
    for (size_t i = 0; i < count; ++i, slow *= slowStep, fast *= fastStep) {
      const double t = static_cast<double>(i);
      double env = slow + fast;
      if (t < attack) env *= t / attack;
      if (t > fadeFrom) env *= (static_cast<double>(count - 1) - t) / (static_cast<double>(count - 1) - fadeFrom);
      out[i] += static_cast<float>(std::sin(w * t) * env * p.level);
    }
  }
  return out;
}

// Adds the noise of the strike (a hammer's felt, a finger) at the note's start.
void AddStrikeNoise(std::vector<float>& note, float duration, float volume, SoundEnvelope env, float cutoffHz,
                    uint32_t seed) {
  Synth noise(duration + env.release, kRate);
  noise.Noise(0, duration, volume, env, cutoffHz, seed);
  std::span<const float> add = noise.samples();
  for (size_t i = 0; i < note.size() && i < add.size(); ++i) note[i] += add[i];
}

std::shared_ptr<AudioClip> ToClip(const char* name, std::vector<float> samples, float peak) {
  float loudest = 0;
  for (float v : samples) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0)
    for (float& v : samples) v *= peak / loudest;
  return AudioClip::FromSamples(name, std::move(samples), 1, kRate);
}

}  // namespace

float PianoSounds::NoteForOffset(int offset) { return Synth::NoteFrequency(kA2 - static_cast<float>(offset)); }

std::shared_ptr<AudioClip> PianoSounds::Piano() {
  const double hz = NoteForOffset(-22);  // G4
  // A stiff string's partials run a little sharp of the harmonics (the fundamental stays put);
  // two strings a hair apart give the slow shimmer of a unison.
  constexpr double kStiffness = 0.0004;
  std::vector<Partial> partials;
  for (int n = 1; n <= 10; ++n) {
    const double stretch = std::sqrt((1 + kStiffness * n * n) / (1 + kStiffness));
    // The hammer strikes an eighth of the way along, so the eighth partial is nearly missing.
    const double level = std::abs(std::sin(std::numbers::pi * n / 8.3)) / std::pow(n, 1.3);
    const double ring = 3.2 / std::pow(n, 0.6);
    for (double detune : {-0.0004, 0.0004})
      partials.push_back({n * stretch * (1 + detune), level / 2, ring, 0.55, 0.35 / std::sqrt(n)});
  }
  std::vector<float> note = Partials(hz, 3.0f, partials, 0.003);
  AddStrikeNoise(note, 0.006f, 0.12f, {0.001f, 0.006f, 0, 0.02f}, 1800, 41);
  return ToClip("PianoInstrument1", std::move(note), 0.9f);
}

std::shared_ptr<AudioClip> PianoSounds::Harp() {
  const double hz = NoteForOffset(-12);  // A3
  std::vector<Partial> partials;
  for (int n = 1; n <= 12; ++n) {
    // Plucked a fifth of the way along: the low partials lead, the high ones fade first.
    const double level = std::abs(std::sin(std::numbers::pi * n * 0.2)) / (n * n);
    partials.push_back({static_cast<double>(n), level, 2.4 / (1 + 0.45 * (n - 1))});
  }
  std::vector<float> note = Partials(hz, 2.5f, partials, 0.0015);
  AddStrikeNoise(note, 0.003f, 0.05f, {0.0005f, 0.003f, 0, 0.008f}, 3000, 42);
  return ToClip("PianoInstrument2", std::move(note), 0.9f);
}

std::shared_ptr<AudioClip> PianoSounds::MusicBox() {
  const double hz = NoteForOffset(-21);  // F#4
  const std::vector<Partial> partials = {
      {1, 1.0, 1.9},
      {2, 0.22, 0.9},
      {3, 0.08, 0.5},
      // The tine's own bell partials, heard only at the strike.
      {2.76, 0.12, 0.25},
      {5.4, 0.1, 0.12},
  };
  return ToClip("PianoInstrument3", Partials(hz, 2.0f, partials, 0.001), 0.9f);
}

void PianoSounds::Register() {
  using engine::ClipRegistry;
  ClipRegistry::Register("Sounds/Piano/Instrument1", Piano);
  ClipRegistry::Register("Sounds/Piano/Instrument2", Harp);
  ClipRegistry::Register("Sounds/Piano/Instrument3", MusicBox);
}

}  // namespace content
