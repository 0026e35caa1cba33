#pragma once
// The small things that make two rooms feel alive, added once the room, its pet and its input
// stand:
//  - the living room: the gift box (on "GiftBoxPlace") with the gift offer, a wall clock above
//    the window, and the wooden floor's reflection on the main camera;
//  - the garden: the gift box with the gift offer, a turning sky, a flock of birds circling
//    above the trees and a stream scrolling beyond the fence.
//
// Objects: "GiftBox" (TouchGift, its box "GiftBox/Box"), "WallClock/{Hour,Minute,Second}",
// "Sky" (SkyManager), "Birds/Swarm" (the flock, from the inactive template "Birds/BirdTemplate"),
// "Stream" (ScrollingUVs); the gift offer under "UI Root/GiftOffer" (see GiftOfferBuilder.h).

namespace content {

void AddLivingRoomProps();
void AddGardenProps();

}  // namespace content
