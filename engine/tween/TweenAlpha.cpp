/*
 * Writes the alpha that the eased factor picks between both ends.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/tween/ColorTarget.h"

namespace engine {

void TweenAlpha::OnUpdate(float f, bool) { ColorTarget::SetAlpha(gameObject(), from + (to - from) * f); }

}  // namespace engine
