#pragma once
// Turns about its y axis (from a random start, speed degrees per second), so a flock placed
// under it circles.

#include "engine/core/Behaviour.h"

class SwarmCenter : public engine::Behaviour {
 public:
  float speed = 0;

  void Start() override;
  void Update() override;
};
