/*
 * Holds a layer's states and any-state transitions, with name lookups that all go through the
 * linear scan in IndexOf.
 */
#include "engine/anim/AnimatorControllerLayer.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorControllerLayer::AnimatorControllerLayer(std::string name_) : name(std::move(name_)) {}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<AnimationClip> motion) {
  // A repeated name leaves the existing state as it is, and the motion passed in is dropped.
  if (AnimatorState* existing = FindState(stateName)) {
    Log::Warning(Cat("Animator layer '", name, "' already has a state '", stateName, "'"));
    return *existing;
  }
  states.emplace_back(std::move(stateName), std::move(motion));
  return states.back();
}

// The destination is stored by name without a check, so its state may be added later.
AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  anyStateTransitions.emplace_back(std::move(destination));
  return anyStateTransitions.back();
}

AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) {
  int i = IndexOf(stateName);
  return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
  int i = IndexOf(stateName);
  return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

int AnimatorControllerLayer::IndexOf(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// With states "Idle" and "Walk", a default of "Walk" gives 1, while an unset or unknown name gives
// 0 without a warning. Only an empty layer gives -1.
int AnimatorControllerLayer::DefaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  int i = IndexOf(defaultState);
  return i < 0 ? 0 : i;
}

}  // namespace engine
