#pragma once
// The garden's two toys, made by the garden's builder after the room's interface and before the
// pet (whose spawner hands the frisbee the one in its mouth):
//  - "Frisbee" (ToyFrisbee) resting on the grass near the bottom of the screen, with its shadow
//    "FrisbeeShade" on the ground under it;
//  - "Ball" (MoveItemBall, layer "Item", a sphere collider of that name, a rigid body) resting on
//    the grass to the right, with its spin on the child "Mesh", its ring "Circle" and its hint
//    "GuideHand"; the points "BallIdle", "BallPos" (launch, the player's side) and "BallEndPos"
//    (heading, the pet's side) laid across the return window at world z 94.5 to 96;
//  - under "UI Root": "RallyEffect" (the "+ 10" / "+ 20" label "CoinNumber") and "RallyEnd" with
//    its buttons "Double" (a rewarded advertisement) and "Take".
//
//   content::BuildGardenToys();   // after the garden's walkable floor "floorbox" and its interface

namespace content {

void BuildGardenToys();

}  // namespace content
