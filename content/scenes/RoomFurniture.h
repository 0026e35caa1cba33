#pragma once
// The furnishing of the rooms: for each indoor room the pieces of its object groups (one
// prefab per item of the room's table, built from primitives) and the wall and floor textures
// of its texture groups (generated patterns, one per item), with the room's applier that shows
// the saved choice; for the garden its applier alone. Each room also gets the furniture shop.
//
// A room builder calls its function after the room's services (the interface root) and before
// the pet, adding the standing pieces to the furniture the pet walks round:
//
//   MakeRoomServices(...);
//   FurnishLivingRoom(furniture);
//   AddRoomPet(PetControl::SceneType::InDoor, furniture);
//
// Every item of an object group is built active and stands in the same place, so that the
// navigation bake and the tap boxes cover each of them; the applier shows the saved one at
// the room's first frame. The wall and floor textures cover 4 × 4 and 3 × 3 units of the shell.
//
// Pieces by room (group objects in item order):
//   living room  "Sofa"/{CozySofa, CornerSofa, VelvetSofa}
//   kitchen      "Counter/Cupboards"/{SimpleCupboard, CountryDresser, ModernCounter}
//   bathroom     "Bathtub"/{WhiteBathtub, ClawfootTub, ShowerCorner}, "BathMat"/{Mat, DuckMat, FluffyRug}
//   bedroom      "DogBed"/{DogBasket, CushionBed, CanopyBed}, the night lamp "Nightstand/Lamp"

#include <vector>

namespace engine {
class GameObject;
}

namespace content {

void FurnishLivingRoom(std::vector<engine::GameObject*>& standing);
void FurnishKitchen(std::vector<engine::GameObject*>& standing);
void FurnishBathroom(std::vector<engine::GameObject*>& standing);
void FurnishBedroom(std::vector<engine::GameObject*>& standing);
void FurnishGarden();

}  // namespace content
