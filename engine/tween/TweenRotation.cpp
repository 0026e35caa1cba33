/*
 * Blends either whole rotations or the three angles, then writes the result in world or local
 * space.
 */
#include "engine/tween/TweenRotation.h"

#include "engine/core/Transform.h"

namespace engine {

void TweenRotation::OnUpdate(float f, bool) {
  Quaternion q = quaternionLerp ? Slerp(Euler(from), Euler(to), f) : Euler(from + (to - from) * f);
  if (worldSpace) transform()->SetRotation(q);
  else transform()->SetLocalRotation(q);
}

}  // namespace engine
