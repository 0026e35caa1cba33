#pragma once
// The animator's motion call: a behaviour on the animator's object that also derives from this
// gets OnAnimatorMove every frame, right after the animator has advanced and written its pose
// (so it reads this frame's state and parameters), while the behaviour is active and enabled.

namespace engine {

class AnimatorMoveHandler {
 public:
  virtual ~AnimatorMoveHandler() = default;
  virtual void OnAnimatorMove() = 0;
};

}  // namespace engine
