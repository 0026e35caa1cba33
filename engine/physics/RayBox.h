#pragma once
// The slab test of a ray against a box centred on the origin, in the box's own space, for the
// 3-D box collider and the 2-D one alike. True when a ray starting outside the box enters it at
// `t` >= 0 (in lengths of `d`); `normal` is then the face's outward normal. A ray that starts
// inside, or misses, gives false.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

template <typename V>
bool RayEntersBox(const V& o, const V& d, const V& half, float& t, V& normal) {
  float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
  int axis = -1;
  for (int i = 0; i < V::length(); ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (axis < 0 || tmin < 0) return false;
  t = tmin;
  normal = V(0);
  normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  return true;
}

}  // namespace engine
