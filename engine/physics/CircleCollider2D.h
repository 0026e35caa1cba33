#pragma once
// A circle around `offset`; the larger of the object's x and y scales scales its radius.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  bool OverlapPoint(const Vector2& point) const override;
  bool Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, float& distance,
               Vector2& normal) const override;
};

}  // namespace engine
