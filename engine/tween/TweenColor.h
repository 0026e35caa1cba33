#pragma once
// Changes its object's colour from `from` to `to` (see ColorTarget for what is coloured).

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class TweenColor : public Tweener {
 public:
  Color from = Color::white;
  Color to = Color::white;

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace engine
