#pragma once
// A power-up that brings another ball, made from BallPrefab where it was caught and launched at
// once toward the pointer.

#include "LittleGame/GameBreakout/PowerUpBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ExtraBall : public PowerUpBase {
 public:
  engine::Ref<engine::GameObject> BallPrefab;

  void OnPickup() override;
};
