#pragma once
// Sends the watched animator back to its default idle once a clip started through its
// GLAniController has played through. Once any clip has been fired it asks every frame; the
// controller's tag test makes the repeated asks harmless while the default idle plays.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GLAniController;

class GLAniLillteGameControl : public engine::Behaviour {
 public:
  // The first GLAniController of the loaded scenes, found at creation.
  engine::Ref<GLAniController> _anictl;

  void Awake() override;
  void Update() override { PrcoessAniCtl(); }
  void PrcoessAniCtl();
};
