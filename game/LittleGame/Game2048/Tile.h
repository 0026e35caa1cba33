#pragma once
// One tile on the 2048 board: its value and the look of that value, the material
// "Materials/<value>".

#include "engine/core/Behaviour.h"

class Tile : public engine::Behaviour {
 public:
  int value = 0;

  // Stores the value and puts the value's material on the tile's renderer; a value without a
  // material keeps the look it had (the registry logs the missing path).
  void setValue(int value);
};
