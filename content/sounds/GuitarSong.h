#pragma once
// The guitar game's song, "Sunny Strings": its chart and its backing track, both made here from
// one note table, so every note of the chart is heard in the music at its beat and at its
// string's pitch (the five strings are C5, D5, E5, G5, A5, a major pentatonic scale).
//
// 120 beats a minute; the clip starts two beats before beat 0 of the chart with a count of
// hi-hats, then twelve bars of C, Am, F, G under the melody, and a last C.

#include <memory>
#include <vector>

#include "LittleGame/Guitar/Note.h"

namespace engine {
class AudioClip;
}
class SongData;

namespace content {

class GuitarSong {
 public:
  static constexpr float kBeatsPerMinute = 120;
  static constexpr float kLeadInBeats = 2;
  static inline const char* kTrackPath = "Sounds/Guitar/SunnyStrings";

  // The chart, in beats from the first bar, sorted by time.
  static std::vector<Note> Chart();
  // The pitch in hertz of string i's notes.
  static float StringPitch(int stringIndex);
  // The clip's second at which a chart beat sounds.
  static float ClipSeconds(float beat);
  static std::shared_ptr<engine::AudioClip> BackingTrack();
  // The song record, its clip loaded by path.
  static std::shared_ptr<SongData> Song();

  static void Register();
};

}  // namespace content
