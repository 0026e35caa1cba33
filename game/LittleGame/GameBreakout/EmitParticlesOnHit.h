#pragma once
// On the objects whose touch ends the combo: a contact with the object bursts NumberOfParticles
// particles from the first particle system on it or below it, at the point of contact, and
// clears the combo.

#include "engine/core/Behaviour.h"

class EmitParticlesOnHit : public engine::Behaviour {
 public:
  int NumberOfParticles = 30;

  void OnCollisionEnter(const engine::Collision& collision) override;
};
