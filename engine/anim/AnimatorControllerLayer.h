#pragma once
// A layer of an animator controller: its states (the first added is the default unless another
// is named), the transitions from any state, and the weight it blends over the layers before it
// with (the first layer always weighs 1).

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorState.h"

namespace engine {

class AnimatorControllerLayer {
 public:
  explicit AnimatorControllerLayer(std::string name = {});

  std::string name;
  float defaultWeight = 1;

  // A new state; a name already used gives the existing state and a warning. References stay
  // valid as more states are added.
  AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> motion = nullptr);
  // Transitions from any state, tried before the current state's own.
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);
  void SetDefaultState(std::string stateName) { defaultState = std::move(stateName); }

  AnimatorState* FindState(std::string_view stateName);
  const AnimatorState* FindState(std::string_view stateName) const;
  int IndexOf(std::string_view stateName) const;  // -1 when missing
  int DefaultStateIndex() const;                  // -1 when the layer has no state

  std::deque<AnimatorState> states;
  std::deque<AnimatorStateTransition> anyStateTransitions;
  std::string defaultState;  // empty: the first state
};

}  // namespace engine
