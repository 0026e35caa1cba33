#pragma once
// Scales its object from `from` to `to` (local scale).

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class TweenScale : public Tweener {
 public:
  Vector3 from{1, 1, 1};
  Vector3 to{1, 1, 1};

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace engine
