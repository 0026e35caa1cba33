#pragma once
// On a renderer of the jump game's figure: when the figure has left every camera's view, the
// run ends as a ride out of view, and the model (this renderer's parent object) goes 1 s later.
// The figure's controller sits on the grandparent of that parent object.

#include "engine/core/Behaviour.h"

class PlayerInvisibleDetector : public engine::Behaviour {
 public:
  void OnBecameInvisible() override;
};
