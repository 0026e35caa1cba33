/*
 * Looks up the ball and its shadow by name when the room is created, then shows, hides or tests
 * them as a pair.
 */
#include "GameController/IndoorPetStatus.h"

void IndoorPetStatus::Awake() {
  ObjectsWallsFloorApplier::Awake();
  // A reference set in the scene wins over the search.
  if (!_tayball) _tayball = FurnishGroup::FindInRoom("Ball");
  if (!_tayballshade) _tayballshade = FurnishGroup::FindInRoom("BallShade");
}

void IndoorPetStatus::ShowObjRes() { FurnishGroup::SetShown({&_tayball, &_tayballshade}, true); }
void IndoorPetStatus::HideObjRes() { FurnishGroup::SetShown({&_tayball, &_tayballshade}, false); }
bool IndoorPetStatus::ObjResShown() const { return FurnishGroup::AnyShown({&_tayball, &_tayballshade}); }
