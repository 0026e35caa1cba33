#pragma once
// Advances every enabled Animator and legacy Animation once a frame, in step 4 of the frame:
// after Update, the routines and the delayed calls, before LateUpdate (Order 200: after the
// navigation agents, before the tweens). Animators go first, then the legacy animations, each in
// the order they were enabled. One made or enabled during this pass starts with the next frame.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem : public System {
 public:
  int Order() const override { return 200; }
  void AfterUpdate() override;

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Add(Animation* animation);
  void Remove(Animation* animation);

 private:
  template <class T>
  static void Compact(std::vector<Ref<T>>& list);

  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
  bool running_ = false;
};

}  // namespace engine
