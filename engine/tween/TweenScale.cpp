/*
 * Blends the local scale per axis by the eased factor.
 */
#include "engine/tween/TweenScale.h"

#include "engine/core/Transform.h"

namespace engine {

void TweenScale::OnUpdate(float f, bool) { transform()->SetLocalScale(from + (to - from) * f); }

}  // namespace engine
