/*
 * Builds a state and appends its transitions; repeated destinations are kept, so separate
 * condition sets can lead to one state.
 */
#include "engine/anim/AnimatorState.h"

namespace engine {

AnimatorState::AnimatorState(std::string name_, std::shared_ptr<AnimationClip> motion_)
    : name(std::move(name_)), motion(std::move(motion_)) {}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
  transitions.emplace_back(std::move(destination));
  return transitions.back();
}

}  // namespace engine
