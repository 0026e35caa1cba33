#pragma once
// Code attached to an animator state: called when the state starts playing (its first frame,
// also at the start of a cross-fade into it), on each later frame it plays, and on its last
// frame (the end of a fade out of it). The controller holds one prototype per attachment and
// every animator plays its own copy (made with the copy constructor), so fields are per animator.
// Keep only plain values and Ref<T> in them.
//
// Within one animator frame the calls come as the state machine moves: the exits and entries of
// each change in turn, then the updates of states that were already playing.

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace engine
