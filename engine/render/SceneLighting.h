#pragma once
// The lights of a frame as the lit shaders take them.

#include "engine/core/Math.h"

namespace engine {

struct SceneLighting {
  static constexpr int kMaxPointLights = 4;
  Color ambient{0, 0, 0, 1};
  bool hasDirectional = false;
  Vector3 toDirectional{0, 1, 0};  // unit vector toward the light
  Color directional{0, 0, 0, 1};    // colour x intensity
  int pointCount = 0;
  Vector3 pointPosition[kMaxPointLights];
  float pointRange[kMaxPointLights] = {};
  Color pointColor[kMaxPointLights];
};

}  // namespace engine
