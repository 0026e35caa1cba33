#pragma once
// A rectangle of `size` around `offset`, in the object's space before its scale.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  bool OverlapPoint(const Vector2& point) const override;
  bool Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, float& distance,
               Vector2& normal) const override;
};

}  // namespace engine
