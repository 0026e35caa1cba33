#pragma once
// Moves its object from `from` to `to`: local position, or world position with worldSpace.

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class GameObject;

class TweenPosition : public Tweener {
 public:
  Vector3 from{0, 0, 0};
  Vector3 to{0, 0, 0};
  bool worldSpace = false;

  // The object's tween (added when missing), from where the object is now to `position`,
  // restarted; with no duration it jumps there at once.
  static TweenPosition* Begin(GameObject* go, float duration, Vector3 position, bool worldSpace = false);

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace engine
