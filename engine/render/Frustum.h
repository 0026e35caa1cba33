#pragma once
// The six planes of a camera's view, for the visibility test.

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Frustum {
 public:
  // From a GL view-projection matrix (clip space -1..1 on every axis).
  explicit Frustum(const Matrix4& viewProjection);
  // True when some part of the box may be inside.
  bool Intersects(const Bounds& box) const;
  bool Contains(const Vector3& point) const;

 private:
  Vector4 planes_[6];  // (normal, d): inside where dot(normal, p) + d >= 0
};

}  // namespace engine
