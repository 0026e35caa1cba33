#pragma once
// A ball of the breakout game, on a dynamic body that bounces off everything it meets. Launched,
// it keeps its speed between MinimumSpeed and MaximumSpeed and never runs almost along x: each
// frame a direction with less than MinimumVerticalMovement of its length along z is bent to that
// share. A ball that enters the trigger named "Bottom" destroys itself.

#include "engine/core/Behaviour.h"

class Ball : public engine::Behaviour {
 public:
  float MinimumSpeed = 25;
  float MaximumSpeed = 30;
  float MinimumVerticalMovement = 0.1f;  // the smallest share of the direction along z
  bool hasBeenLaunched = false;

  // The first velocity: MinimumSpeed toward the point under the pointer on the ball's plane
  // (else a random direction), always away from the paddle (+z).
  void Launch();

  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
