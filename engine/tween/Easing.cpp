/*
 * Computes each curve in closed form from the clamped progress alone, with no state between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

float Easing::Evaluate(Ease e, float t) {
  t = Mathf::Clamp01(t);
  constexpr float kBack = 1.70158f;
  constexpr float kHalfPi = Mathf::PI / 2;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The halves meet at t = 0.5, where both give 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      // u runs from -1 to 0. At t = 0.5 this is 1 - 0.338 + 0.425, about 1.09, already past the
      // end.
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
  }
  // Reached only by a value outside the enum, which then acts as Linear.
  return t;
}

}  // namespace engine
