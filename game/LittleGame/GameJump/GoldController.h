#pragma once
// A coin of the jump game, riding its plane: the figure picks it up by touching it (1 coin, a
// sound and a sparkle); a coin that leaves the view goes.

#include "engine/core/Behaviour.h"

class GoldController : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnBecameInvisible() override;
};
