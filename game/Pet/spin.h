#pragma once
// Turns its object about its own up axis, RotationSpeed degrees a second (a hat's rotor).

#include "engine/core/Behaviour.h"

class spin : public engine::Behaviour {
 public:
  float RotationSpeed = 0;

  void Update() override;
};
