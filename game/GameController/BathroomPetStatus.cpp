/*
 * Start arms the refill, launches its routine and shows the saved furnishing. The refill raises
 * the need through PetStatusController, so experience and the HUD bar follow. ChangeObj picks a
 * method by its place in a list, which must match the group number that method passes on.
 */
#include "GameController/BathroomPetStatus.h"

#include "GameController/PetStatusController.h"
#include "GameData/PetData.h"

using GameDataSpace::PetData;

namespace {

float Pee() {
  const PetData* data = PetData::GetSingleton();
  // Without pet data the need reads as full, so an alert below 100 arms nothing.
  return data ? data->GetPetDataPee() : 100;
}

}  // namespace

void BathroomPetStatus::Start() {
  const PetStatusController* needs = PetStatusController::GetSingleton();
  is_can_add = needs && Pee() <= needs->alert_pee;
  StartRoutine("CheckPetStatusValues", CheckPetStatusValues());
  ChangeScene();
}

engine::Routine BathroomPetStatus::CheckPetStatusValues() {
  while (is_can_add) {
    co_await engine::WaitForSeconds{1};
    PetStatusController* needs = PetStatusController::GetSingleton();
    if (!needs) co_return;
    needs->ChangeCurrentDataPee(add_petstatus_values, false);
    // From 85 with 10 points a second, the need goes to 95, then is held at 100, and the loop
    // ends.
    if (Pee() >= 100) is_can_add = false;
  }
}

void BathroomPetStatus::ChangeObj(int bigtag, int smalltag) {
  ApplyGroup({&BathroomPetStatus::ChangeBigTag1, &BathroomPetStatus::ChangeBigTag2, &BathroomPetStatus::ChangeBigTag3,
              &BathroomPetStatus::ChangeBigTag4},
             bigtag, smalltag);
}

void BathroomPetStatus::ChangeBigTag1(int smalltag) { FurnishGroup::ShowObject(kRoom, 0, bigtag_1, smalltag); }
void BathroomPetStatus::ChangeBigTag2(int smalltag) {
  FurnishGroup::ShowTexture(kRoom, 1, bigtag_2, big2_mesh, smalltag);
}
void BathroomPetStatus::ChangeBigTag3(int smalltag) {
  FurnishGroup::ShowTexture(kRoom, 2, bigtag_3, big3_mesh, smalltag);
}
void BathroomPetStatus::ChangeBigTag4(int smalltag) { FurnishGroup::ShowObject(kRoom, 3, bigtag_4, smalltag); }
