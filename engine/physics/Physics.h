#pragma once
// Rays into the 3D physics world. Rays hit trigger colliders and never a collider that contains
// their origin; colliders that are disabled or on inactive objects are not there. A ray without
// a length goes on for ever; the default mask is every layer but "Ignore Raycast". Transforms
// written by code since the last step are seen.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers);
  // Every collider on the ray, one hit each, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);

  static Vector3 gravity() { return Vector3(0, -9.81f, 0); }
  // Brings every transform written by code into the physics world now (queries do this).
  static void SyncTransforms();
};

}  // namespace engine
