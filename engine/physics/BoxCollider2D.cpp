/*
 * Tests points and rays against a turned rectangle by bringing them into the object's unturned
 * frame, with the box centred on zero, so that half extents per axis are enough. Both methods
 * rebuild the frame from the transform on each call.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/RayBox.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(const Vector2& point) const {
  const Frame2D f = WorldFrame();
  const Vector2 local = f.ToLocal(point) - offset * f.scale;
  // ToLocal leaves scale in, so size and offset are scaled here. The abs keeps a mirrored scale
  // usable: size 2 at scale -3 gives half 3.
  const Vector2 half = glm::abs(size * f.scale) * 0.5f;
  return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

bool BoxCollider2D::Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, float& distance,
                            Vector2& normal) const {
  const Frame2D f = WorldFrame();
  const Vector2 half = glm::abs(size * f.scale) * 0.5f;
  const Vector2 o = f.ToLocal(origin) - offset * f.scale;
  // Subtracting two converted points cancels position and offset and leaves only the turn, so the
  // direction keeps its length and t compares directly with maxDistance.
  const Vector2 d = f.ToLocal(origin + direction) - offset * f.scale - o;
  if (std::fabs(o.x) <= half.x && std::fabs(o.y) <= half.y) {
    distance = 0;
    normal = -direction;
    return true;
  }
  float t = 0;
  Vector2 n(0);
  if (!RayEntersBox(o, d, half, t, n) || t > maxDistance) return false;
  distance = t;
  normal = f.DirectionToWorld(n);
  return true;
}

}  // namespace engine
