/*
 * Holds the lists of animators and legacy animations and evaluates both in one pass a frame.
 * Evaluating can run game code that adds or removes entries, so during the pass a removal only
 * nulls its slot, which keeps the indices valid, and the lists are compacted at the end. Adding an
 * entry already listed does nothing.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"

namespace engine {

template <class T>
void AnimationSystem::Compact(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

void AnimationSystem::Add(Animator* animator) {
  for (auto& a : animators_)
    if (a.get() == animator) return;
  animators_.emplace_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
  for (auto& a : animators_)
    if (a.get() == animator) a = nullptr;
  if (!running_) Compact(animators_);
}

void AnimationSystem::Add(Animation* animation) {
  for (auto& a : animations_)
    if (a.get() == animation) return;
  animations_.emplace_back(animation);
}

void AnimationSystem::Remove(Animation* animation) {
  for (auto& a : animations_)
    if (a.get() == animation) a = nullptr;
  if (!running_) Compact(animations_);
}

void AnimationSystem::AfterUpdate() {
  running_ = true;
  const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  // Counted once, so an animator added during the loop waits for the next pass. Entries are read
  // by index because adding may move the vector's storage.
  const size_t animators = animators_.size();
  for (size_t i = 0; i < animators; ++i) {
    Animator* a = animators_[i].get();
    if (!a || a->IsDestroying() || !a->isActiveAndEnabled()) continue;
    a->Evaluate(a->updateMode == Animator::UpdateMode::UnscaledTime ? unscaled : scaled);
  }
  const size_t animations = animations_.size();
  for (size_t i = 0; i < animations; ++i) {
    Animation* a = animations_[i].get();
    if (!a || a->IsDestroying() || !a->isActiveAndEnabled()) continue;
    a->Evaluate(scaled);
  }
  running_ = false;
  Compact(animators_);
  Compact(animations_);
}

}  // namespace engine
