#pragma once
// The five rooms as shells that the pet, the HUD, the toys and the furnishing fill: a floor that
// the pet and the toys read ("Floor_Wood", "Floor_Carpet_Grey", "Floor_Carpet_Blue" or
// "floorbox", tagged and layered "Floor", its box collider unscaled), walls, a window, doors,
// furniture from primitives in the room's palette, the main camera with CameraAdjust, a warm
// sun and a cool fill, the interface root with its top containers, an AudioManager with the
// music, the room controller and the kept controllers.
//
// Indoor rooms share one layout: the floor box spans x -17..7 and z -8..5 (the room camera pans
// x -11.8..2 at z -12, the garden's -16.5..2; the ball plays at x -11..1.5, z -7..4.5, the pet
// at (-10.08, 0, -1.5)).
// The garden lies at z 90..106 so that the heading-ball game's path crosses z 94.5..96 on it,
// with grass beyond for the frisbee's landing.

namespace content {

void BuildIndoorScene();
void BuildKitchenScene();
void BuildOutDoorScene();
void BuildBathRoomScene();
void BuildBedRoomScene();

}  // namespace content
