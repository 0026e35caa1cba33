#pragma once
// Fades its object from alpha `from` to `to`: the widget on it, else its panel, else its
// interface element's colour (see ColorTarget).

#include "engine/tween/Tweener.h"

namespace engine {

class TweenAlpha : public Tweener {
 public:
  float from = 1;
  float to = 1;

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace engine
