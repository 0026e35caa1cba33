#pragma once
// The living room's furnishing: the sofa (objects), the walls and the floor (textures). At the
// room's first frame it shows the saved choice of each; the furniture shop previews items and
// hides the toy ball through it while it is open (see FurnishApplier and FurnishGroup).

#include <string_view>

#include "GameController/ObjectsWallsFloorApplier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class IndoorPetStatus : public ObjectsWallsFloorApplier<IndoorPetStatus> {
 public:
  static constexpr std::string_view kRoom = "IndoorPetStatus";

  // The toy ball and its shadow; the scene's "Ball" and "BallShade" when it leaves them unset.
  engine::Ref<engine::GameObject> _tayball;
  engine::Ref<engine::GameObject> _tayballshade;

  static int Saved(GameSaveManager& save, int group) { return save.GetIndoorResObj(group); }

  // The toy ball and its shadow, each only when it is set.
  void ShowObjRes();
  void HideObjRes();
  // The ball or its shadow is shown now.
  bool ObjResShown() const;

  void Awake() override;
};
