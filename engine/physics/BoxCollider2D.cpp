#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(const Vector2& point) const {
  const Frame2D f = WorldFrame();
  const Vector2 local = f.ToLocal(point) - offset * f.scale;
  const Vector2 half = glm::abs(size * f.scale) * 0.5f;
  return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

bool BoxCollider2D::Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, float& distance,
                            Vector2& normal) const {
  const Frame2D f = WorldFrame();
  const Vector2 half = glm::abs(size * f.scale) * 0.5f;
  const Vector2 o = f.ToLocal(origin) - offset * f.scale;
  const Vector2 d = f.ToLocal(origin + direction) - offset * f.scale - o;
  if (std::fabs(o.x) <= half.x && std::fabs(o.y) <= half.y) {
    distance = 0;
    normal = -direction;
    return true;
  }
  float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
  int axis = -1;
  for (int i = 0; i < 2; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (axis < 0 || tmin < 0 || tmin > maxDistance) return false;
  distance = tmin;
  Vector2 n(0);
  n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  normal = f.DirectionToWorld(n);
  return true;
}

}  // namespace engine
