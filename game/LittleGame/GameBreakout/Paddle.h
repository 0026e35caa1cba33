#pragma once
// The paddle (its object is named "Paddle"): while the primary pointer is held it follows the
// pointer along x on its own plane, never further than `freedom` from x = 0. The press that
// launches the balls does not move it: it follows only from the press after that one's release.

#include "engine/core/Behaviour.h"

class Paddle : public engine::Behaviour {
 public:
  float freedom = 19.25f;
  bool isFirstTap = true;

  void Update() override;
};
