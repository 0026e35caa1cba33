#pragma once
// One hit of a 2D query; it reads false when nothing was hit.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  Transform* transform() const;
  GameObject* gameObject() const;
};

}  // namespace engine
