/*
 * Keeps a box as centre and half size, and goes through its min and max corners whenever it has to
 * grow or be compared. Faces count as part of the box, so touching boxes intersect.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

// The old corners stay in, so a default box keeps the origin: adding x = 5 gives 0..5.
void Bounds::Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

void Bounds::Encapsulate(const Bounds& o) { SetMinMax(glm::min(min(), o.min()), glm::max(max(), o.max())); }

void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

bool Bounds::Contains(const Vector3& p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Taking absolute values adds up the worst case per axis: extents (1, 1) turned by 45 degrees
// reach 0.707 + 0.707 = 1.414.
Bounds Bounds::Transformed(const Matrix4& m) const {
  Bounds out;
  out.center = Vector3(m * Vector4(center, 1.0f));
  for (int row = 0; row < 3; ++row) {
    float e = 0;
    for (int col = 0; col < 3; ++col) e += std::fabs(m[col][row]) * extents[col];
    out.extents[row] = e;
  }
  return out;
}

Bounds Bounds::Around(const Vector3* points, size_t count) {
  Bounds b;
  if (count == 0) return b;
  // Starting from the first point keeps the origin out of the result.
  Vector3 lo = points[0], hi = points[0];
  for (size_t i = 1; i < count; ++i) {
    lo = glm::min(lo, points[i]);
    hi = glm::max(hi, points[i]);
  }
  b.SetMinMax(lo, hi);
  return b;
}

}  // namespace engine
