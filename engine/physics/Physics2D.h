#pragma once
// Point and ray queries against the 2D colliders of the loaded scenes (triggers included).

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int DefaultRaycastLayers = ~(1 << 2);

  // The collider at a world point, the earliest enabled first; null when there is none.
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
  // A ray in the plane; a zero direction tests the origin point alone.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                              float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
  // The nearest collider that a 3D ray (a camera's, through the pointer) crosses in its plane.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Mathf::Infinity,
                                         int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
