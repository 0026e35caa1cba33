/*
 * Publishes the garden's applier and fills in unset references by name, after which the frisbee
 * and its shadow are shown, hidden or tested as a pair.
 */
#include "GameController/OutdoorPetStatus.h"

void OutdoorPetStatus::Awake() {
  instance.Set(this);
  if (!_frisbee) _frisbee = FurnishGroup::FindInRoom("Frisbee");
  if (!_frisbeeshade) _frisbeeshade = FurnishGroup::FindInRoom("FrisbeeShade");
}

void OutdoorPetStatus::ShowObjRes() { FurnishGroup::SetShown({&_frisbee, &_frisbeeshade}, true); }
void OutdoorPetStatus::HideObjRes() { FurnishGroup::SetShown({&_frisbee, &_frisbeeshade}, false); }
bool OutdoorPetStatus::ObjResShown() const { return FurnishGroup::AnyShown({&_frisbee, &_frisbeeshade}); }
