#pragma once
// The furnishing of a room with three groups, as the living room and the kitchen have: one
// object group (the room's main piece), then the walls' textures, then the floor's.

#include <string_view>

#include "GameController/FurnishApplier.h"
#include "GameController/FurnishGroup.h"

template <class T>
class ObjectsWallsFloorApplier : public FurnishApplier<T> {
 public:
  static constexpr int kGroups = 3;

  FurnishGroup::Objects bigtag_1;
  FurnishGroup::Textures bigtag_2;
  FurnishGroup::Renderers big2_mesh;
  FurnishGroup::Textures bigtag_3;
  FurnishGroup::Renderers big3_mesh;

  void ChangeObj(int bigtag, int smalltag) {
    this->ApplyGroup({&T::ChangeBigTag1, &T::ChangeBigTag2, &T::ChangeBigTag3}, bigtag, smalltag);
  }
  void ChangeBigTag1(int smalltag) { FurnishGroup::ShowObject(T::kRoom, 0, bigtag_1, smalltag); }
  void ChangeBigTag2(int smalltag) { FurnishGroup::ShowTexture(T::kRoom, 1, bigtag_2, big2_mesh, smalltag); }
  void ChangeBigTag3(int smalltag) { FurnishGroup::ShowTexture(T::kRoom, 2, bigtag_3, big3_mesh, smalltag); }

  void Start() override { this->ChangeScene(); }
};
