#pragma once
// A power-up that changes the paddle's size by SizeIncrease, never below MinimalPaddleSize on any
// axis.

#include "LittleGame/GameBreakout/PowerUpBase.h"
#include "engine/core/Math.h"

class ChangeSize : public PowerUpBase {
 public:
  engine::Vector3 SizeIncrease{0, 0, 0};
  engine::Vector3 MinimalPaddleSize{0.4f, 1, 0.4f};

  void OnPickup() override;
};
