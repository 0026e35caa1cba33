#pragma once

// One note of a song's chart, in beats of the song.
struct Note {
  float Time = 0;       // the beat at which the note is due
  int StringIndex = 0;  // 0..4, left to right
  float Length = 0;     // a hold's length in beats; 0 for a tap
};
