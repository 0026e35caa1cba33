/*
 * Synthesises three interface clips, each in its own Synth at 44100 samples a second. Each method
 * sets the buffer's length, layers tones, plucks, chimes or noise at times in seconds, normalises
 * the mix to a chosen peak and turns it into a named clip. Pitches are written as semitones from
 * A4 and become hertz through NoteFrequency.
 */
#include "content/sounds/InterfaceSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace content {

using engine::SoundEnvelope;
using engine::Synth;
using engine::Waveform;

namespace {

// Semitones from A4 of the notes used below.
constexpr float C3 = -21, F2 = -28, G2 = -26, A2 = -24;
// Twelve steps make an octave, so A4 - 12 is the A below and B4 + 24 is the B two octaves up.
constexpr float C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2;
constexpr float C5 = 3, D5 = 5, E5 = 7, G5 = 10;

}  // namespace

std::shared_ptr<engine::AudioClip> InterfaceSounds::ButtonClick() {
  Synth s(0.05f, 44100);
  s.Tone(0, 0.004f, 1900, 0.6f, Waveform::Triangle, {0.0015f, 0.012f, 0, 0.02f});
  // Half the frequency of the tone above, so it adds body an octave lower.
  s.Tone(0, 0.002f, 950, 0.3f, Waveform::Sine, {0.001f, 0.01f, 0, 0.015f});
  s.Noise(0, 0.003f, 0.25f, {0.0005f, 0.004f, 0, 0.006f}, 6000, 11);
  s.Normalize(0.7f);
  return s.ToClip("ButtonClick");
}

std::shared_ptr<engine::AudioClip> InterfaceSounds::PurchaseChime() {
  Synth s(0.9f, 44100);
  // E5 + 12 is 19 and B4 + 24 is 26, so the second bell sits seven semitones, a fifth, above the
  // first and starts 0.09 s later.
  s.Chime(0, Synth::NoteFrequency(E5 + 12), 0.7f, 0.5f);
  s.Chime(0.09f, Synth::NoteFrequency(B4 + 24), 0.8f, 0.8f);
  s.Noise(0, 0.01f, 0.08f, {0.001f, 0.01f, 0, 0.01f}, 8000, 5);
  s.Normalize(0.8f);
  return s.ToClip("PurchaseChime");
}

std::shared_ptr<engine::AudioClip> InterfaceSounds::MusicLoop() {
  constexpr float beat = 0.5f;  // 120 beats a minute
  // Sixteen beats of 0.5 s give exactly 8 s. The length must match the four bars below, or the
  // loop would gain a gap or cut a bar short.
  Synth s(16 * beat, 44100);
  s.SetWrap(true);  // the last notes ring on into the first bar
  struct Bar {
    float bass;
    float chord[3];
    float melody[4];  // one note a beat
  };
  const Bar bars[4] = {
      {C3, {C4, E4, G4}, {E5, D5, C5, G4}},
      {A2, {A4 - 12, C4, E4}, {C5, E5, A4, C5}},
      {F2, {F4 - 12, A4 - 12, C4}, {A4, C5, F4, A4}},
      {G2, {G4 - 12, B4 - 12, D4}, {B4, D5, G5, D5}},
  };
  const SoundEnvelope pad{0.08f, 0.3f, 0.6f, 0.4f};
  const SoundEnvelope lead{0.01f, 0.15f, 0.4f, 0.25f};
  for (int b = 0; b < 4; ++b) {
    // The bar's start in seconds: bar 1 begins at 1 * 4 * 0.5 = 2 s.
    float bar = static_cast<float>(b) * 4 * beat;
    const Bar& x = bars[b];
    // The bass sounds on the first and third beats. Seeds 3 to 6 here and 7 to 10 on the next line
    // give each pluck a seed of its own.
    s.Pluck(bar, Synth::NoteFrequency(x.bass), 0.5f, 1.6f, 3 + b);
    s.Pluck(bar + 2 * beat, Synth::NoteFrequency(x.bass), 0.4f, 1.2f, 7 + b);
    // The chord is held for 3.6 of the bar's 4 beats, 1.8 s, so it eases off before the next chord
    // enters.
    for (float note : x.chord) s.Tone(bar, 3.6f * beat, Synth::NoteFrequency(note), 0.08f, Waveform::Triangle, pad);
    for (int i = 0; i < 4; ++i) {
      float at = bar + static_cast<float>(i) * beat;
      s.Tone(at, 0.6f * beat, Synth::NoteFrequency(x.melody[i]), 0.12f, Waveform::Sine, lead);
      s.Chime(at, Synth::NoteFrequency(x.melody[i]), 0.05f, 0.6f);
    }
  }
  // Normalising comes last because the overlapping layers decide the peak; it is set lower than
  // for the click and the chime.
  s.Normalize(0.5f);
  return s.ToClip("MusicLoop");
}

}  // namespace content
