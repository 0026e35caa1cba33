#pragma once
// Moves its object over the x-z plane by the input axes "Horizontal" and "Vertical", easing
// toward them by breakSpeed and held within the bounds (x from BoundLeft to BoundRight, z from
// BoundTop to BoundBottom; with InvertX or InvertZ the axis runs the other way and the bounds
// act in reverse).

#include "engine/core/Behaviour.h"

class CameraBehaviors : public engine::Behaviour {
 public:
  float breakSpeed = 0.1f;
  float BoundTop = 0, BoundBottom = 0, BoundLeft = 0, BoundRight = 0;
  bool InvertX = false, InvertZ = false;
  float dest_speedX = 0, dest_speedZ = 0;
  float speedX = 0, speedZ = 0;

  void Update() override;
};
