#pragma once
// Turns its object from the Euler angles `from` to `to` (degrees, local unless worldSpace).
// The angles are interpolated one by one, so a tween from 0 to 360 turns a full circle; with
// quaternionLerp it takes the shortest way between the two rotations instead.

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class TweenRotation : public Tweener {
 public:
  Vector3 from{0, 0, 0};
  Vector3 to{0, 0, 0};
  bool worldSpace = false;
  bool quaternionLerp = false;

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace engine
