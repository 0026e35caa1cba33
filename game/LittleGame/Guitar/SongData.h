#pragma once
// A song of the guitar game: its tempo, the lead-in before its clip, the clip, and its chart.
//
// The notes stay sorted by Time, ties in the order they were added. The song clock counts a
// note's beat from AudioStartBeatOffset beats into the clip, so a chart starts at beat 0 where
// the music's first bar does. The game only reads a song; the editing operations serve the
// content that writes one.

#include <memory>
#include <string>
#include <vector>

#include "LittleGame/Guitar/Note.h"

namespace engine {
class AudioClip;
}

class SongData {
 public:
  std::string Name;
  std::string Band;
  float BeatsPerMinute = 120;
  float AudioStartBeatOffset = 0;
  std::shared_ptr<engine::AudioClip> BackgroundTrack;
  std::vector<Note> Notes;

  // The first note at exactly `time` on that string, or -1.
  int GetNoteIndex(float time, int stringIndex) const;
  // Inserts a note after every note at or before its time and returns its index; -1 (nothing
  // added) when the time lies beyond the song's end.
  int AddNote(float time, int stringIndex, float length);
  void RemoveNote(int index);
  void RemoveNote(float time, int stringIndex);
  // The clip's length; 0 without a clip.
  float GetLengthInSeconds() const;
  float GetLengthInBeats() const;
};
