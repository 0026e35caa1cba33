#pragma once
// The base of the power-ups that blocks drop: each frame it falls toward -z at DropSpeed. When
// its trigger meets the object named "Paddle" it is caught, once: OnPickup gives its effect, it
// hides (collider and renderer off), plays its Sound at the game clock's speed and then goes,
// unless its effect still needs it (KeepsAfterPickup). One that the paddle misses goes once it
// has left the view.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioClip;
}

class PowerUpBase : public engine::Behaviour {
 public:
  float DropSpeed = 5;  // units per second along -z
  std::shared_ptr<engine::AudioClip> Sound;

  // Moves the power-up.
  void Update() override;
  // The effect of a caught power-up.
  virtual void OnPickup() {}

  bool caught() const { return caught_; }

  void OnTriggerEnter(engine::Collider* other) override;
  void OnBecameInvisible() override;

 protected:
  // The caught power-up's effect runs on it after its sound has ended; it then goes itself.
  virtual bool KeepsAfterPickup() const { return false; }

 private:
  engine::Routine Pickup();

  bool caught_ = false;
};
