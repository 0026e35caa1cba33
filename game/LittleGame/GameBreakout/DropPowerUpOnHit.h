#pragma once
// On a block that holds a power-up: when a contact with the block begins, the game gains a coin
// (paid only by a win) and a copy of `effect_obj` appears at the block's position.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class DropPowerUpOnHit : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> effect_obj;  // the power-up's template

  void OnCollisionEnter(const engine::Collision& collision) override;
};
