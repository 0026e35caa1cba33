#pragma once
// A box of `size` around `center`, both in the object's space before its scale.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

  ColliderShape Shape() const override { return ColliderShape::Box(size, center); }
};

}  // namespace engine
