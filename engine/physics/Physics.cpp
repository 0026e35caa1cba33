/*
 * Offers static ray queries that look up the current physics system on each call and hand the work
 * to it. The overloads only reshape their arguments and end in the versions taking a Ray, so a
 * change there reaches them all. Without a system a query reports a miss or an empty list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  PhysicsSystem* s = PhysicsSystem::Find();
  // On a miss hit is left as the caller passed it, so it is meaningful only after true.
  return s && s->Raycast(ray, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  // The system always fills a hit, so this one is made only to be dropped.
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  PhysicsSystem* s = PhysicsSystem::Find();
  return s ? s->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
  return RaycastAll(Ray(origin, direction), maxDistance, layerMask);
}

void Physics::SyncTransforms() {
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->Sync();
}

}  // namespace engine
