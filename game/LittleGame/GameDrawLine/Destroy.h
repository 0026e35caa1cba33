#pragma once
// Removes its object `time` seconds after it starts: short-lived effects.

#include "engine/core/Behaviour.h"

class Destroy : public engine::Behaviour {
 public:
  float time = 1;

  void Start() override;
};
