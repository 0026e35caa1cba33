#pragma once

// The guitar game's conversions between seconds and beats at a tempo.
class MyMath {
 public:
  static float SecondsToBeats(float seconds, float bpm) { return seconds * bpm / 60; }
  static float BeatsToSeconds(float beats, float bpm) { return beats * 60 / bpm; }
};
