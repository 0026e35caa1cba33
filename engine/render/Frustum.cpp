/*
 * Takes the six planes out of a view-projection matrix and tests points and boxes against them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4& m) {
  Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  // Clip space demands -w <= x <= w, so row3 + row0 >= 0 is the left plane and row3 - row0 >= 0
  // the right; y and z follow alike.
  planes_[0] = row3 + row0;
  planes_[1] = row3 - row0;
  planes_[2] = row3 + row1;
  planes_[3] = row3 - row1;
  planes_[4] = row3 + row2;
  planes_[5] = row3 - row2;
  for (auto& p : planes_) {
    float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (len > 0) p /= len;
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const auto& p : planes_) {
    Vector3 n(p.x, p.y, p.z);
    // The box's reach along the normal. Only a box wholly behind one plane is rejected, so one
    // near a corner may pass.
    float r = box.extents.x * std::fabs(n.x) + box.extents.y * std::fabs(n.y) + box.extents.z * std::fabs(n.z);
    if (glm::dot(n, box.center) + p.w < -r) return false;
  }
  return true;
}

bool Frustum::Contains(const Vector3& point) const {
  for (const auto& p : planes_)
    if (glm::dot(Vector3(p.x, p.y, p.z), point) + p.w < 0) return false;
  return true;
}

}  // namespace engine
