#pragma once
// An axis-aligned box: what renderers are tested against camera views with.

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  // half the size

  Bounds() = default;
  Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& lo, const Vector3& hi);
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount);  // grows the size by amount on every axis
  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // The box around this one carried through a matrix.
  Bounds Transformed(const Matrix4& m) const;
  // The smallest box holding every point; an empty list gives a box of size zero at the origin.
  static Bounds Around(const Vector3* points, size_t count);
};

}  // namespace engine
