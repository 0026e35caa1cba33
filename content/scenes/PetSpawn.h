#pragma once
// The pet's spawner as a room scene holds it. Create it after the objects it wires (the room
// camera, the navigation surface, the HUD, the toys, the need bubbles, the drag hint), since
// those publish themselves when they are created and the spawner spawns in its own creation.
//
// Scene kinds per room: living room InDoor, garden OutDoor, kitchen Kitchen, bedroom BedRoom,
// and the bathroom BedRoom too: the pet opens its close-up there (it is never asleep in the
// bathroom, since every move to it wakes the pet) and nothing is looked up that the bathroom
// does not hold.

#include "Pet/PetControl.h"
#include "engine/core/Math.h"

class PlayerChangeSet;

namespace engine {
class Transform;
}

namespace content {

// A spawner with every breed model, its pet placed at `position` turned by `euler` (degrees;
// (0, 180, 0) faces the room camera), with the start target and the wandering floor (living
// room and garden; may be null elsewhere).
PlayerChangeSet* AddPlayerChangeSet(PetControl::SceneType kind, engine::Vector3 position, engine::Vector3 euler,
                                    engine::Transform* startTarget = nullptr, engine::Transform* floor = nullptr);

}  // namespace content
