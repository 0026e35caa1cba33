/*
 * Answers point and ray queries by walking the system's enabled colliders in order, filtering by
 * layer and asking each shape for its own test. Ray queries keep the nearest hit so far, and a
 * result without a collider means a miss.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DSystem.h"

namespace engine {

namespace {
// The & 31 keeps the shift within the mask's 32 bits; with bit 2 cleared, a collider on layer 2
// gives 0 and is skipped.
bool OnMask(const Collider2D* c, int mask) { return (static_cast<unsigned>(mask) >> (c->gameObject()->layer & 31)) & 1u; }
}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  Physics2DSystem* s = Physics2DSystem::Find();
  if (!s) return nullptr;
  for (Collider2D* c : s->colliders())
    if (OnMask(c, layerMask) && c->OverlapPoint(point)) return c;
  return nullptr;
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
  RaycastHit2D best;
  Physics2DSystem* s = Physics2DSystem::Find();
  if (!s) return best;
  const Vector2 dir = Normalized(direction);
  // A point test has no crossing, so normal and distance keep their defaults.
  if (dir == Vector2(0)) {
    if (Collider2D* c = OverlapPoint(origin, layerMask)) {
      best.collider = c;
      best.point = origin;
    }
    return best;
  }
  float nearest = Mathf::Infinity;
  for (Collider2D* c : s->colliders()) {
    if (!OnMask(c, layerMask)) continue;
    float t;
    Vector2 n;
    // The strict comparison leaves a tie with the collider enabled earlier.
    if (c->Raycast(origin, dir, distance, t, n) && t < nearest) {
      nearest = t;
      best.collider = c;
      best.point = origin + dir * t;
      best.normal = n;
      best.distance = t;
    }
  }
  return best;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  RaycastHit2D best;
  Physics2DSystem* s = Physics2DSystem::Find();
  // A ray parallel to the x-y plane never crosses a collider's plane, and the division below would
  // blow up.
  if (!s || std::fabs(ray.direction.z) < 1e-9f) return best;
  float nearest = Mathf::Infinity;
  for (Collider2D* c : s->colliders()) {
    if (!OnMask(c, layerMask)) continue;
    const float z = c->transform()->position().z;
    // From z -10 with direction z 0.5, a collider at z 0 is reached at t = 20.
    const float t = (z - ray.origin.z) / ray.direction.z;
    // Distance is checked before the shape test, so colliders behind the ray, too far away or no
    // nearer than the best cost little.
    if (t < 0 || t > distance || t >= nearest) continue;
    const Vector3 p = ray.GetPoint(t);
    if (!c->OverlapPoint(Vector2(p.x, p.y))) continue;
    nearest = t;
    best.collider = c;
    best.point = Vector2(p.x, p.y);
    best.normal = Vector2(0);
    best.distance = t;
  }
  return best;
}

}  // namespace engine
