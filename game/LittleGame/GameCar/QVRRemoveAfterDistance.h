#pragma once
// Removes what the car has left behind: its object goes once its x is more than `distance` below
// the x of the camera (the object tagged "MainCamera").

#include "engine/core/Behaviour.h"

namespace Kelmot {

class QVRRemoveAfterDistance : public engine::Behaviour {
 public:
  float distance = 10;

  void Update() override;
};

}  // namespace Kelmot
