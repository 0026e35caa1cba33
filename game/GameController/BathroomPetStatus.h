#pragma once
// The bathroom's furnishing: the bath (objects), the wall tiles and the floor (textures) and the
// mat (objects), shown as saved at the room's first frame and previewed by the furniture shop.
//
// It also refills the pee need during a visit that starts with the need at or below the needs'
// pee alert: add_petstatus_values points every second of game time until the need reaches 100.
// Whether a visit refills is decided once, at the first frame, after the room controller has
// had the needs catch up with the time away; a need that falls below the alert later in the
// visit does not arm it.

#include <string_view>

#include "GameController/FurnishApplier.h"
#include "GameController/FurnishGroup.h"
#include "engine/time/Routine.h"

class BathroomPetStatus : public FurnishApplier<BathroomPetStatus> {
 public:
  static constexpr int kGroups = 4;
  static constexpr std::string_view kRoom = "BathroomPetStatus";

  // Pee points added each second of a refill (a scene value, 0..100).
  float add_petstatus_values = 0;
  FurnishGroup::Objects bigtag_1;
  FurnishGroup::Textures bigtag_2;
  FurnishGroup::Renderers big2_mesh;
  FurnishGroup::Textures bigtag_3;
  FurnishGroup::Renderers big3_mesh;
  FurnishGroup::Objects bigtag_4;
  // The refill is armed.
  bool is_can_add = false;

  static int Saved(GameSaveManager& save, int group) { return save.GetBathRoomResObj(group); }
  void ChangeObj(int bigtag, int smalltag);
  void ChangeBigTag1(int smalltag);
  void ChangeBigTag2(int smalltag);
  void ChangeBigTag3(int smalltag);
  void ChangeBigTag4(int smalltag);

  // The refill: while armed, a second's wait and then the rise; disarms itself at 100.
  engine::Routine CheckPetStatusValues();

  // After the room controller, whose first frame has the needs catch up.
  int ExecutionOrder() const override { return -90; }
  void Start() override;
};
