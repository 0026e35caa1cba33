/*
 * Blends the four channels separately, alpha included, then hands the finished colour to
 * ColorTarget in one call.
 */
#include "engine/tween/TweenColor.h"

#include "engine/tween/ColorTarget.h"

namespace engine {

void TweenColor::OnUpdate(float f, bool) {
  Color c(from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
          from.a + (to.a - from.a) * f);
  ColorTarget::SetColor(gameObject(), c);
}

}  // namespace engine
