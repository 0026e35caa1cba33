#pragma once
// The bedroom's furnishing: the dog's bed and the night lamp (objects), the walls and the floor
// (textures), shown as saved at the room's first frame and previewed by the furniture shop.

#include <string_view>

#include "GameController/FurnishApplier.h"
#include "GameController/FurnishGroup.h"

class BedroomPetStatus : public FurnishApplier<BedroomPetStatus> {
 public:
  static constexpr int kGroups = 4;
  static constexpr std::string_view kRoom = "BedroomPetStatus";

  FurnishGroup::Objects bigtag_1;
  FurnishGroup::Objects bigtag_2;
  FurnishGroup::Textures bigtag_3;
  FurnishGroup::Renderers big3_mesh;
  FurnishGroup::Textures bigtag_4;
  FurnishGroup::Renderers big4_mesh;

  static int Saved(GameSaveManager& save, int group) { return save.GetBedroomResObj(group); }
  void ChangeObj(int bigtag, int smalltag);
  void ChangeBigTag1(int smalltag);
  void ChangeBigTag2(int smalltag);
  void ChangeBigTag3(int smalltag);
  void ChangeBigTag4(int smalltag);

  void Start() override { ChangeScene(); }
};
