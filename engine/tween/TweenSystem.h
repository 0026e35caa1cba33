#pragma once
// Advances every tween once a frame after Update (with navigation and animation, before
// LateUpdate): the enabled tween components and the tweens started from code.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/CodeTween.h"

namespace engine {

class GameObject;
class Tweener;

class TweenSystem : public System {
 public:
  int Order() const override { return 50; }
  void AfterUpdate() override;

  void Add(Tweener* t);
  void Remove(Tweener* t);
  void Add(std::shared_ptr<CodeTween> t);
  int Kill(GameObject* go, bool complete);
  int Count(GameObject* go) const;

 private:
  std::vector<Ref<Tweener>> components_;
  std::vector<std::shared_ptr<CodeTween>> code_;
};

}  // namespace engine
