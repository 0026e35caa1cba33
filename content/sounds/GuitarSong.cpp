#include "content/sounds/GuitarSong.h"

#include <algorithm>
#include <cstdint>

#include "LittleGame/Guitar/MyMath.h"
#include "LittleGame/Guitar/SongData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/Synth.h"

namespace content {

using engine::Synth;
using engine::Waveform;

namespace {

constexpr int kBars = 12;
constexpr float kSongBeats = kBars * 4;
constexpr float kTailBeats = 4;  // the last chord rings out

// Semitones above A4 of the strings' notes: C5, D5, E5, G5, A5.
constexpr float kStringSemitones[5] = {3, 5, 7, 10, 12};

// Four chords, a bar each, as semitones above A4 (root, third, fifth): C, Am, F, G.
constexpr float kChords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};

}  // namespace

std::vector<Note> GuitarSong::Chart() {
  // Three phrases of four bars: a climb and fall, a livelier one with eighths, and one with
  // two-string chords that ends on a long hold.
  std::vector<Note> notes = {
      {0, 0, 0},  {1, 1, 0},     {2, 2, 0},  {3, 3, 0},  {4, 4, 1.5f}, {6, 3, 0},  {7, 2, 0},  {8, 1, 0},
      {9, 2, 0},  {10, 0, 2},    {12, 2, 0}, {13, 3, 0}, {14, 4, 0},   {15, 3, 0}, {16, 2, 0}, {16.5f, 3, 0},
      {17, 4, 0}, {18, 3, 0},    {19, 2, 0}, {20, 1, 2}, {22, 0, 0},   {23, 1, 0}, {24, 2, 0}, {24.5f, 2, 0},
      {25, 3, 0}, {26, 4, 1.5f}, {28, 3, 0}, {29, 2, 0}, {30, 1, 0},   {31, 0, 0}, {32, 0, 0}, {32, 2, 0},
      {34, 1, 0}, {34, 3, 0},    {36, 2, 2}, {36, 4, 2}, {38, 3, 0},   {39, 2, 0}, {40, 4, 0}, {41, 3, 0},
      {42, 2, 0}, {43, 1, 0},    {44, 0, 3}, {44, 4, 3},
  };
  std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.Time < b.Time; });
  return notes;
}

float GuitarSong::StringPitch(int stringIndex) {
  return Synth::NoteFrequency(kStringSemitones[std::clamp(stringIndex, 0, 4)]);
}

float GuitarSong::ClipSeconds(float beat) { return MyMath::BeatsToSeconds(beat + kLeadInBeats, kBeatsPerMinute); }

std::shared_ptr<engine::AudioClip> GuitarSong::BackingTrack() {
  const float beat = MyMath::BeatsToSeconds(1, kBeatsPerMinute);
  Synth s(ClipSeconds(kSongBeats + kTailBeats));
  // The count-in: two soft hi-hats.
  for (int i = 0; i < 2; ++i)
    s.Noise(static_cast<float>(i) * beat, 0.03f, 0.12f, {0.001f, 0.02f, 0, 0.02f}, 9000, 70 + static_cast<uint32_t>(i));
  for (int bar = 0; bar < kBars; ++bar) {
    const float* chord = kChords[bar % 4];
    const float t0 = ClipSeconds(static_cast<float>(bar) * 4);
    // A soft pad of the chord under everything, and the bass on each beat.
    for (int k = 0; k < 3; ++k)
      s.Tone(t0, 4 * beat - 0.1f, Synth::NoteFrequency(chord[k]), 0.05f, Waveform::Triangle, {0.15f, 0.3f, 0.7f, 0.1f});
    for (int b = 0; b < 4; ++b) {
      const float t = t0 + static_cast<float>(b) * beat;
      s.Tone(t, beat * 0.7f, Synth::NoteFrequency(chord[0] - 12), 0.28f, Waveform::Sine, {0.005f, 0.1f, 0.6f, 0.08f});
      // The drums: kick on 1 and 3, snare on 2 and 4, hi-hats on the off-beats.
      if (b % 2 == 0) s.Glide(t, 0.09f, 150, 45, 0.5f, Waveform::Sine, {0.001f, 0.06f, 0.2f, 0.05f});
      else s.Noise(t, 0.06f, 0.16f, {0.001f, 0.04f, 0.1f, 0.06f}, 3500, 100 + static_cast<uint32_t>(bar * 4 + b));
      s.Noise(t + beat / 2, 0.02f, 0.07f, {0.001f, 0.015f, 0, 0.015f}, 9000, 200 + static_cast<uint32_t>(bar * 4 + b));
    }
  }
  // The melody on a plucked lead; a hold rings on as a bowed tone for its whole length.
  uint32_t seed = 1;
  for (const Note& n : Chart()) {
    const float t = ClipSeconds(n.Time);
    const float hz = StringPitch(n.StringIndex);
    s.Pluck(t, hz, 0.5f, 0.9f, seed++);
    if (n.Length > 0) s.Tone(t, n.Length * beat, hz, 0.12f, Waveform::Saw, {0.02f, 0.2f, 0.6f, 0.15f});
  }
  // The last chord.
  const float end = ClipSeconds(kSongBeats);
  for (int k = 0; k < 3; ++k)
    s.Pluck(end, Synth::NoteFrequency(kChords[0][k]), 0.35f, 1.6f, 300 + static_cast<uint32_t>(k));
  s.Tone(end, 0.05f, Synth::NoteFrequency(kChords[0][0] - 12), 0.3f, Waveform::Sine, {0.005f, 0.5f, 0.4f, 1.2f});
  s.Normalize(0.8f);
  return s.ToClip("SunnyStrings");
}

std::shared_ptr<SongData> GuitarSong::Song() {
  auto song = std::make_shared<SongData>();
  song->Name = "Sunny Strings";
  song->Band = "The Pethome Pups";
  song->BeatsPerMinute = kBeatsPerMinute;
  song->AudioStartBeatOffset = kLeadInBeats;
  song->BackgroundTrack = engine::ClipRegistry::Load(kTrackPath);
  song->Notes = Chart();
  return song;
}

void GuitarSong::Register() { engine::ClipRegistry::Register(kTrackPath, BackingTrack); }

}  // namespace content
