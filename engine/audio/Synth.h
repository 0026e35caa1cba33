#pragma once
// A small synthesiser for the game's own sounds: every clip the content plays is drawn here from
// tones with envelopes, noise bursts, bells and plucked strings, added into one mono buffer.
//
//   Synth s(0.3f);
//   s.Tone(0, 0.05f, 880, 0.5f, Waveform::Triangle, {0.002f, 0.03f, 0, 0.02f});
//   s.Noise(0, 0.02f, 0.2f, {0.001f, 0.01f, 0, 0.01f}, 4000);
//   auto click = s.ToClip("ButtonClick");
//
// Times and lengths are seconds. Every note ends at zero (its release runs to silence), so a
// clip starts and stops without a click. With wrapping on, a note that runs past the end
// continues at the start, for seamless loops.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class Waveform { Sine, Triangle, Square, Saw };

// Attack to full level, decay to the sustain level, held for the note's duration, then the
// release to silence.
struct SoundEnvelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
  // The level `t` seconds after the note's start for a note held `duration` seconds.
  float Level(float t, float duration) const;
};

class Synth {
 public:
  explicit Synth(float seconds, int frequency = 44100);

  int frequency() const { return frequency_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }

  // A note held `duration` seconds (the release follows).
  void Tone(float start, float duration, float pitchHz, float volume, Waveform wave = Waveform::Sine, SoundEnvelope env = {});
  // A note whose pitch slides from one frequency to the other over its whole length.
  void Glide(float start, float duration, float fromHz, float toHz, float volume, Waveform wave = Waveform::Sine,
             SoundEnvelope env = {});
  // White noise through a one-pole low-pass at `cutoffHz` (0: unfiltered). The seed makes it
  // repeatable.
  void Noise(float start, float duration, float volume, SoundEnvelope env = {}, float cutoffHz = 0, uint32_t seed = 1);
  // A bell: a handful of inharmonic partials, the higher ones dying sooner; `ring` is the time
  // to fall by 60 dB.
  void Chime(float start, float pitchHz, float volume, float ring = 1.0f);
  // A plucked string that rings away over `ring` seconds.
  void Pluck(float start, float pitchHz, float volume, float ring = 1.0f, uint32_t seed = 1);

  // Scales the buffer so that its loudest sample reads `peak` (silence stays silent).
  void Normalize(float peak = 0.9f);
  float Peak() const;

  std::span<const float> samples() const { return buffer_; }
  std::shared_ptr<AudioClip> ToClip(std::string name) const;

  // Equal temperament: the frequency `semitones` above (or below) A4 = 440 Hz.
  static float NoteFrequency(float semitonesFromA4);

 private:
  void Add(int64_t index, float value);
  int64_t ToIndex(float seconds) const;

  int frequency_;
  bool wrap_ = false;
  std::vector<float> buffer_;
};

}  // namespace engine
