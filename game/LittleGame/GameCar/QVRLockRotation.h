#pragma once
// Keeps its object's world rotation at its starting value, whatever its parent does.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Kelmot {

class QVRLockRotation : public engine::Behaviour {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Quaternion rotation_ = engine::kIdentity;
};

}  // namespace Kelmot
