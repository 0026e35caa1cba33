#pragma once
// What a room shell needs for the pet: the room camera (CameraControl on the main camera), the
// navigation mesh baked on the room's floor round its standing furniture (`obstacles`, the
// pieces the builder lists, each with its children; rugs, mats and the dog bed stay walkable),
// and the spawner with its scene kind, placing the pet at the shell's "PlayerPos" and running it
// to its "PlayerStartTarget". A room builder calls it last, after the HUD, the toys and the
// bubbles it holds:
//
//   void BuildIndoorScene() { ...shell...; AddRoomPet(PetControl::SceneType::InDoor); }
//
// Kinds: living room InDoor, garden OutDoor, kitchen Kitchen, bedroom BedRoom, and the
// bathroom BedRoom too (see PetSpawn.h).

#include <vector>

#include "Pet/PetControl.h"

class PlayerChangeSet;

namespace content {

PlayerChangeSet* AddRoomPet(PetControl::SceneType kind, const std::vector<engine::GameObject*>& obstacles = {});

}  // namespace content
