#pragma once
// The room props as a player shows them off, for pictures of the game (scripts/screenshots):
// the garden with its sky, birds, stream and gift box ("OutDoorScene_Props"), and the living
// room with its wall clock, gift box and floor reflection ("IndoorScene_Props"). Each is the real
// room, named and past its drag hint, entered a second time once the advertisements have loaded
// (the gift box shows only then); the living room's view is slid left to the box and the clock.

namespace content {

void RegisterPropShotScenes();

}  // namespace content
