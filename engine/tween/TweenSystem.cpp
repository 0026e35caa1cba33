/*
 * Keeps tween components and tweens started from code in two lists and advances both once a frame.
 * Components are held by Ref and may vanish; code tweens are held by shared_ptr until they are no
 * longer active. Loops that can run handlers walk a copy, so a handler may add or remove tweens
 * meanwhile.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"

namespace engine {

void TweenSystem::Add(Tweener* t) {
  for (auto& r : components_)
    if (r.get() == t) return;
  components_.push_back(Ref<Tweener>(t));
}

void TweenSystem::Remove(Tweener* t) {
  std::erase_if(components_, [t](const Ref<Tweener>& r) { return !r || r.get() == t; });
}

void TweenSystem::Add(std::shared_ptr<CodeTween> t) { code_.push_back(std::move(t)); }

int TweenSystem::Kill(GameObject* go, bool complete) {
  int n = 0;
  // A tween started by a completion call during this loop is not in the copy, so it survives the
  // kill.
  auto snapshot = code_;
  for (auto& t : snapshot) {
    if (t->active() && t->targeted && t->target.get() == go) {
      t->Kill(complete);
      ++n;
    }
  }
  std::erase_if(code_, [](const std::shared_ptr<CodeTween>& t) { return !t->active(); });
  return n;
}

int TweenSystem::Count(GameObject* go) const {
  int n = 0;
  for (auto& t : code_)
    if (t->active() && t->targeted && t->target.get() == go) ++n;
  return n;
}

void TweenSystem::AfterUpdate() {
  float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  long frame = Time::frameCount();
  std::vector<Ref<Tweener>> components = components_;
  // Each component is tested at its turn, since an earlier handler may have destroyed or disabled
  // it.
  for (auto& r : components)
    if (Tweener* t = r.get(); t && t->isActiveAndEnabled()) t->Advance(scaled, unscaled);
  // Tweens started by a completion call join the list and wait for the next frame.
  auto code = code_;
  for (auto& t : code) t->Advance(scaled, unscaled, frame);
  std::erase_if(code_, [](const std::shared_ptr<CodeTween>& t) { return !t->active(); });
}

}  // namespace engine
