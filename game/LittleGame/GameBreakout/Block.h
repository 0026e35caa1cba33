#pragma once
// A block of the wall, on an object with a collider, a renderer and a legacy animation that holds
// a clip named "Woggle". When a ball's contact with it ends, it scores with the combo (5 from a
// cleared combo, else 5 x the blocks hit in it), is hit once only (its collider goes off), wobbles,
// and then falls away along the ball's bounce (FallDown) or vanishes. A hit block counts as gone
// (BlockIsDestroyed) once its renderer is no longer seen by any camera.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

class Block : public engine::Behaviour {
 public:
  static constexpr float kFallSpeed = 30;  // the fall's pull toward -z

  bool FallDown = false;  // falls away after its hit instead of vanishing
  bool BlockIsDestroyed = false;
  engine::Vector3 velocity{0};  // the fall's, per second of game time

  void Update() override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnBecameInvisible() override;

 private:
  engine::Routine Hit(engine::Vector3 relativeVelocity);

  bool hit_ = false;
  bool falling_ = false;
};
