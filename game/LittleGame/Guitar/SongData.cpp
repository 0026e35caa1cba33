/*
 * Edits and searches a song's chart by linear scans over notes kept in time order, and measures
 * the song from its clip and tempo.
 */
#include "LittleGame/Guitar/SongData.h"

#include "engine/audio/AudioClip.h"

int SongData::GetNoteIndex(float time, int stringIndex) const {
  for (size_t i = 0; i < Notes.size(); ++i) {
    // The sorted order allows an early stop: past the wanted time no match can follow.
    if (Notes[i].Time > time) break;
    if (Notes[i].Time == time && Notes[i].StringIndex == stringIndex) return static_cast<int>(i);
  }
  return -1;
}

int SongData::AddNote(float time, int stringIndex, float length) {
  // Without a clip the length is 0, so a time above 0 is refused.
  if (time > GetLengthInBeats()) return -1;
  size_t at = 0;
  while (at < Notes.size() && Notes[at].Time <= time) ++at;
  Notes.insert(Notes.begin() + static_cast<std::ptrdiff_t>(at), Note{time, stringIndex, length});
  return static_cast<int>(at);
}

void SongData::RemoveNote(int index) {
  if (index >= 0 && index < static_cast<int>(Notes.size())) Notes.erase(Notes.begin() + index);
}

// A missing note gives index -1, which RemoveNote(int) ignores.
void SongData::RemoveNote(float time, int stringIndex) { RemoveNote(GetNoteIndex(time, stringIndex)); }

float SongData::GetLengthInSeconds() const { return BackgroundTrack ? BackgroundTrack->length() : 0; }

float SongData::GetLengthInBeats() const { return GetLengthInSeconds() * BeatsPerMinute / 60; }
