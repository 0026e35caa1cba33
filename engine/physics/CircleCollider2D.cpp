/*
 * Tests points and rays against a circle directly in world space, since a circle has no turn to
 * undo. Both methods first build the world circle from the current frame; only the offset needs
 * scaling and turning.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct Circle {
  Vector2 center;
  float radius;
};
}  // namespace

static Circle WorldCircle(const CircleCollider2D& c, const Vector2& position, const Vector2& offsetWorld,
                          const Vector2& scale) {
  // Absolute values keep the radius positive under mirroring: radius 0.5 at scale (-4, 2) gives 2.
  return {position + offsetWorld, std::fabs(c.radius) * std::max(std::fabs(scale.x), std::fabs(scale.y))};
}

bool CircleCollider2D::OverlapPoint(const Vector2& point) const {
  const Frame2D f = WorldFrame();
  const Circle c = WorldCircle(*this, f.position, f.DirectionToWorld(offset * f.scale), f.scale);
  return Distance(point, c.center) <= c.radius;
}

bool CircleCollider2D::Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, float& distance,
                               Vector2& normal) const {
  const Frame2D f = WorldFrame();
  const Circle c = WorldCircle(*this, f.position, f.DirectionToWorld(offset * f.scale), f.scale);
  const Vector2 oc = origin - c.center;
  if (glm::dot(oc, oc) <= c.radius * c.radius) {
    distance = 0;
    normal = -direction;
    return true;
  }
  const float b = glm::dot(oc, direction);
  // This solves the quadratic for a direction of length 1. Starting 5 away and aiming at the
  // centre of a radius 1 circle, b is -5, disc is 25 - 24 = 1 and t is 4.
  const float disc = b * b - (glm::dot(oc, oc) - c.radius * c.radius);
  if (disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  // The origin is outside here, so a negative t means the circle lies behind the ray.
  if (t < 0 || t > maxDistance) return false;
  distance = t;
  normal = Normalized(origin + direction * t - c.center);
  return true;
}

}  // namespace engine
