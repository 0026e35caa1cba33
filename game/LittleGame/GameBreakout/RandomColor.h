#pragma once
// At the first frame the object's material takes a random opaque colour.

#include "engine/core/Behaviour.h"

class RandomColor : public engine::Behaviour {
 public:
  void Start() override;
};
