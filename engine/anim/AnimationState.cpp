/*
 * Converts playback time to clip lengths: 3 s into a 2 s clip gives 1.5, and no length gives 0.
 */
#include "engine/anim/AnimationState.h"

namespace engine {

float AnimationState::normalizedTime() const {
  float len = length();
  return len > 0 ? time / len : 0;
}

}  // namespace engine
