#pragma once
// Removes an effect `life_time` seconds of game time after it starts.

#include "engine/core/Behaviour.h"

namespace Kelmot {

class partical_destory : public engine::Behaviour {
 public:
  float life_time = 2;

  void Start() override;
};

}  // namespace Kelmot
