#pragma once
// A capsule around `center` along `direction` (0 x, 1 y, 2 z); `height` includes both caps.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderShape Shape() const override { return ColliderShape::Capsule(radius, height, direction, center); }
};

}  // namespace engine
