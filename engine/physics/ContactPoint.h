#pragma once
// One point of a collision, seen from the behaviour that receives it: the normal points from the
// other collider toward this one.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;

struct ContactPoint {
  Vector3 point{0};
  Vector3 normal{0};
  float separation = 0;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace engine
