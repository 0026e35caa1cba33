#pragma once
// What a memory card knows of itself: its pair, and whether it is found or turned this attempt.

#include "engine/core/Behaviour.h"

class CardProperties : public engine::Behaviour {
 public:
  int Pair() const { return pair; }
  void SetPair(int value) { pair = value; }
  bool Solved() const { return solved; }
  void SetSolved(bool value) { solved = value; }
  bool Selected() const { return selected; }
  void SetSelected(bool value) { selected = value; }

 private:
  int pair = 0;  // 0 to pairs - 1; the two cards of a pair share it
  bool solved = false;
  bool selected = false;
};
