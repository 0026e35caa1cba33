#pragma once
// A sphere around `center`; the object's largest scale axis scales its radius.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  float radius = 0.5f;

  ColliderShape Shape() const override { return ColliderShape::Sphere(radius, center); }
};

}  // namespace engine
