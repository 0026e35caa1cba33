#pragma once
// The garden has no furnishing of its own to show; its applier only hides the frisbee and its
// shadow while the furniture shop is open, and shows them again.

#include "GameController/FurnishGroup.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class OutdoorPetStatus : public engine::Behaviour {
 public:
  // The garden's applier; empty once the garden has gone.
  static inline Link<OutdoorPetStatus> instance;

  // The frisbee and its shadow; the scene's "Frisbee" and "FrisbeeShade" when it leaves them unset.
  engine::Ref<engine::GameObject> _frisbee;
  engine::Ref<engine::GameObject> _frisbeeshade;

  // The frisbee and its shadow, each only when it is set.
  void ShowObjRes();
  void HideObjRes();
  // The frisbee or its shadow is shown now.
  bool ObjResShown() const;

  void Awake() override;
  void OnDestroy() override { instance.Clear(this); }
};
