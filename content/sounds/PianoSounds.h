#pragma once
// The piano game's three instruments, synthesised: each a single note that the game pitches per
// key, so each sounds the note its semitone offset expects ("Sounds/Piano/Instrument1" G4 for -22,
// "Sounds/Piano/Instrument2" A3 for -12, "Sounds/Piano/Instrument3" F#4 for -21).

#include <memory>

namespace engine {
class AudioClip;
}

namespace content {

class PianoSounds {
 public:
  // A struck string with a felt hammer: bright at first, then a long, mellow ring (3 s).
  static std::shared_ptr<engine::AudioClip> Piano();
  // A plucked harp string: warm and round, dying away over 2.5 s.
  static std::shared_ptr<engine::AudioClip> Harp();
  // A music box's tine: a clear tone with a faint bell shimmer at the strike (2 s).
  static std::shared_ptr<engine::AudioClip> MusicBox();

  // The frequency that a clip meant for a semitone offset must sound: the game plays a key
  // `s` semitones above A2 at 2^((offset + s)/12), so pitch 1 is the note -offset above A2.
  static float NoteForOffset(int offset);

  static void Register();
};

}  // namespace content
