#pragma once
// The game's random source: seedable, and scriptable by tests (the next draws take given unit
// values in [0, 1), mapped onto the asked range).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Integer in [min, max); with reversed bounds, in (max, min]; min when equal.
  static int Range(int min, int max);
  // Float in [min, max] inclusive, either order of bounds.
  static float Range(float min, float max);
  // In [0, 1] inclusive.
  static float value();
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  // The next draws use these unit values in order, then the seeded generator again.
  static void Script(std::vector<double> unitValues);
  static void ClearScript();
};

}  // namespace engine
