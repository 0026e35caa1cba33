#pragma once
// What a room's objects do when they are tapped: the tap dispatcher, the doors to the other rooms
// (a box over the doorway, the room behind, the open angle of the "Hinge" and a walk point on
// the floor in front), the bedroom lamp, sound hotspots on the furniture, and the room camera's
// limits for the room's shell. Each room's builder calls it last, once the room and its pet
// stand; objects are found by the names the shell gives them.
//
// Every hotspot's collider is a trigger box around the object's pictures: it catches the taps
// on the object, and neither the toys nor the pet bump into it. Low things on the floor (rugs,
// the bowl, the dog bed) carry none, so a tap there still walks the pet.

#include "GameController/SceneStatusController.h"

namespace content {

void AddRoomInput(SceneStatusController::EnumSceneStatus room);

}  // namespace content
