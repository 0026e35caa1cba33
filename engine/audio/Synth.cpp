/*
 * Renders sounds by summing samples into one mono float buffer, which ToClip passes on as a clip.
 * Glide, Noise, Chime and Pluck turn their times into sample indexes, compute one value per sample
 * and hand it to Add, which settles what happens beyond the buffer; Tone is a Glide between equal
 * pitches. Overlapping sounds can sum past 1, so Normalize belongs after the last of them. The
 * random parts are seeded and repeat from run to run.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A correction that rounds off the jump of a saw or square wave within one sample of it, so the
// bright waves do not alias into whistles.
double PolyBlep(double phase, double increment) {
  // Just after the jump the correction rises from -1 to 0 over one step: with increment 0.1, phase
  // 0.05 gives t = 0.5 and a result of -0.25. Just before the jump it mirrors this, so phase 0.95
  // gives 0.25.
  if (phase < increment) {
    double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - increment) {
    double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Oscillator(Waveform wave, double phase, double increment) {
  switch (wave) {
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Waveform::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, increment);
    case Waveform::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      // A square jumps up at phase 0 and down at 0.5, so one correction is added and the other,
      // found half a cycle on, is subtracted.
      v += PolyBlep(phase, increment);
      double shifted = phase + 0.5;
      if (shifted >= 1.0) shifted -= 1.0;
      return v - PolyBlep(shifted, increment);
    }
  }
  return 0.0;
}

uint32_t NextRandom(uint32_t& state) {
  // A xorshift step. A state of 0 would stay 0, which is why Noise and Pluck replace a zero seed
  // with 1.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

float RandomSigned(uint32_t& state) {
  // The top 24 bits over 2^23 give [0, 2), so the result lies in [-1, 1).
  return static_cast<float>(NextRandom(state) >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

}  // namespace

float SoundEnvelope::Level(float t, float duration) const {
  auto held = [&](float x) {
    if (x < 0) return 0.0f;
    // An attack or decay of 0 makes its comparison fail, so neither division meets a zero.
    if (x < attack) return x / attack;
    if (x < attack + decay) return 1.0f + (sustain - 1.0f) * (x - attack) / decay;
    return sustain;
  };
  if (t < 0) return 0.0f;
  if (t < duration) return held(t);
  if (release <= 0 || t >= duration + release) return 0.0f;
  // The release falls from the level reached at duration, not from sustain, so a note let go
  // during its attack does not jump. With attack 0.1, duration 0.05 and release 0.2, t = 0.15
  // gives 0.5 x 0.5 = 0.25.
  return held(duration) * (1.0f - (t - duration) / release);
}

Synth::Synth(float seconds, int frequency)
    : frequency_(std::max(frequency, 1000)),
      buffer_(static_cast<size_t>(std::max<int64_t>(1, std::llround(std::max(seconds, 0.0f) * frequency_))), 0.0f) {}

int64_t Synth::ToIndex(float seconds) const { return std::llround(static_cast<double>(seconds) * frequency_); }

void Synth::Add(int64_t index, float value) {
  const int64_t size = static_cast<int64_t>(buffer_.size());
  if (index < 0) return;
  if (index >= size) {
    if (!wrap_) return;
    // A tail past the end lands back at the start, so a loop rings on across its seam: with 1000
    // samples, index 1200 adds to 200.
    index %= size;
  }
  buffer_[static_cast<size_t>(index)] += value;
}

void Synth::Tone(float start, float duration, float pitchHz, float volume, Waveform wave, SoundEnvelope env) {
  Glide(start, duration, pitchHz, pitchHz, volume, wave, env);
}

void Synth::Glide(float start, float duration, float fromHz, float toHz, float volume, Waveform wave, SoundEnvelope env) {
  const float total = duration + std::max(env.release, 0.0f);
  const int64_t first = ToIndex(start);
  const int64_t count = ToIndex(total);
  // The pitch moves by equal ratios over the whole sound, release included: halfway from 220 to
  // 880 Hz is 440. A pitch of 0 or less has no usable logarithm, so fromHz is then held.
  const double ratio = fromHz > 0 && toHz > 0 ? std::log(static_cast<double>(toHz) / fromHz) : 0.0;
  double phase = 0;
  for (int64_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / frequency_;
    double hz = fromHz * std::exp(ratio * std::min(1.0, t / std::max(1e-6, static_cast<double>(total))));
    // Half a cycle per sample is the highest pitch the rate can carry; the cap also means one
    // subtraction brings the phase back below 1.
    double increment = std::min(0.5, hz / frequency_);
    float level = env.Level(static_cast<float>(t), duration);
    Add(first + i, static_cast<float>(Oscillator(wave, phase, increment)) * level * volume);
    // The phase is accumulated rather than computed from t, so a changing pitch leaves no jumps in
    // the wave.
    phase += increment;
    if (phase >= 1.0) phase -= 1.0;
  }
}

void Synth::Noise(float start, float duration, float volume, SoundEnvelope env, float cutoffHz, uint32_t seed) {
  const int64_t first = ToIndex(start);
  const int64_t count = ToIndex(duration + std::max(env.release, 0.0f));
  const float a = cutoffHz > 0 ? static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / frequency_)) : 1.0f;
  uint32_t state = seed ? seed : 1;
  float y = 0;
  for (int64_t i = 0; i < count; ++i) {
    // A one-pole low-pass: y moves by the share a towards each new random value, so a lower cutoff
    // gives duller noise. Without a cutoff a is 1 and y is the raw noise.
    y += a * (RandomSigned(state) - y);
    float t = static_cast<float>(i) / static_cast<float>(frequency_);
    Add(first + i, y * env.Level(t, duration) * volume);
  }
}

void Synth::Chime(float start, float pitchHz, float volume, float ring) {
  // Partials of a small bell, as ratios to the strike tone, with their loudness.
  static constexpr float kRatios[] = {1.0f, 2.0f, 2.76f, 4.07f, 5.43f};
  static constexpr float kLevels[] = {1.0f, 0.5f, 0.35f, 0.2f, 0.12f};
  const int64_t first = ToIndex(start);
  const int64_t count = ToIndex(std::max(ring, 0.01f));
  const int64_t attack = std::max<int64_t>(1, frequency_ / 500);  // 2 ms
  float total = 0;
  for (float l : kLevels) total += l;
  for (size_t p = 0; p < std::size(kRatios); ++p) {
    double hz = pitchHz * kRatios[p];
    // A partial at or above half the sample rate would fold back as a false lower tone. The total
    // still counts it, so the others keep their level.
    if (hz >= frequency_ / 2.0) continue;
    // -60 dB at the partial's own ring time, shorter for higher partials.
    double partialRing = ring / (1.0 + 0.7 * static_cast<double>(p));
    double decayPerSample = std::log(0.001) / (partialRing * frequency_);
    double w = kTwoPi * hz / frequency_;
    for (int64_t i = 0; i < count; ++i) {
      double env = std::exp(decayPerSample * static_cast<double>(i));
      if (i < attack) env *= static_cast<double>(i) / attack;
      // The tail is faded to exact silence over the last 5 %.
      double tail = std::min(1.0, static_cast<double>(count - 1 - i) / (0.05 * count + 1));
      Add(first + i, static_cast<float>(std::sin(w * static_cast<double>(i)) * env * tail * kLevels[p] / total) * volume);
    }
  }
}

void Synth::Pluck(float start, float pitchHz, float volume, float ring, uint32_t seed) {
  // The delay line holds one period: 441 Hz at 44100 Hz gives 100 samples. Whole samples mean the
  // pitch is rounded, more coarsely for high notes.
  const int period = std::max(2, static_cast<int>(std::lround(frequency_ / std::max(pitchHz, 1.0f))));
  std::vector<float> line(static_cast<size_t>(period));
  uint32_t state = seed ? seed : 1;
  // The string's shape when let go: a triangle peaked a fifth of the way along (so the
  // fundamental leads), with a little noise for the finger's grain.
  const size_t apex = line.size() / 5;
  for (size_t i = 0; i < line.size(); ++i) {
    // Below 5 samples apex is 0 and this branch is not taken, so nothing divides by zero.
    float shape = i < apex ? static_cast<float>(i) / static_cast<float>(apex)
                           : static_cast<float>(line.size() - i) / static_cast<float>(line.size() - apex);
    line[i] = shape + 0.2f * RandomSigned(state);
  }
  // Averaging neighbours does not reduce a constant offset, so the mean is removed before it can
  // linger under the note.
  float mean = 0;
  for (float v : line) mean += v;
  mean /= static_cast<float>(line.size());
  for (float& v : line) v -= mean;
  // Loss per trip round the string so that the note falls by 60 dB over `ring` seconds.
  const float loss = static_cast<float>(std::pow(0.001, 1.0 / (std::max(ring, 0.01f) * frequency_ / period)));
  const int64_t first = ToIndex(start);
  const int64_t count = ToIndex(std::max(ring, 0.01f));
  size_t at = 0;
  for (int64_t i = 0; i < count; ++i) {
    size_t next = (at + 1) % line.size();
    float out = line[at];
    // The Karplus-Strong step: averaging with the next sample wears down high partials faster than
    // low ones, so the note mellows as it rings.
    line[at] = 0.5f * (line[at] + line[next]) * loss;
    at = next;
    double tail = std::min(1.0, static_cast<double>(count - 1 - i) / (0.05 * count + 1));
    double attack = std::min(1.0, static_cast<double>(i) / std::max(1, frequency_ / 1000));
    Add(first + i, static_cast<float>(out * tail * attack) * volume);
  }
}

float Synth::Peak() const {
  float peak = 0;
  for (float v : buffer_) peak = std::max(peak, std::abs(v));
  return peak;
}

void Synth::Normalize(float peak) {
  float current = Peak();
  // Silence has no peak to scale from and is left as it is.
  if (current <= 0) return;
  float scale = peak / current;
  for (float& v : buffer_) v *= scale;
}

std::shared_ptr<AudioClip> Synth::ToClip(std::string name) const {
  return AudioClip::FromSamples(std::move(name), buffer_, 1, frequency_);
}

float Synth::NoteFrequency(float semitonesFromA4) {
  // Twelve semitones double the pitch: 12 gives 880 Hz and -12 gives 220.
  return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

}  // namespace engine
