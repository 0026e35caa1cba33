#pragma once
// One hit of a ray: where, the surface normal there, how far along the ray, and what was hit.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body, when it has one

  // The body's transform, or else the collider's.
  Transform* transform() const;
  GameObject* gameObject() const;  // the collider's object
};

}  // namespace engine
