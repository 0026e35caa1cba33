#pragma once
// Removes its object once `removeAfter` seconds of frame time have run down.

#include "engine/core/Behaviour.h"

namespace Kelmot {

class QVRRemoveAfterTime : public engine::Behaviour {
 public:
  float removeAfter = 1;

  void Update() override;
};

}  // namespace Kelmot
