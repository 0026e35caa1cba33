#pragma once
// The kitchen's furnishing: the cupboard (objects), the wall tiles and the floor (textures),
// shown at the room's first frame as saved and previewed by the furniture shop.

#include <string_view>

#include "GameController/ObjectsWallsFloorApplier.h"

class KitchenPetStatus : public ObjectsWallsFloorApplier<KitchenPetStatus> {
 public:
  static constexpr std::string_view kRoom = "KitchenPetStatus";

  static int Saved(GameSaveManager& save, int group) { return save.GetKitchenResObj(group); }
};
