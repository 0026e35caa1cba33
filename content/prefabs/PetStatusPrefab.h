#pragma once
// The needs' controller as every scene holds it: one builder, so that whichever scene's copy is
// kept for the run (the loading screen's, or a room's when the game starts in a room), its
// thresholds and rates are the same.

class PetStatusController;

namespace engine {
class GameObject;
}

namespace content {

// Adds the needs' controller, with its scene values, to the object of the kept controllers.
// A copy after the first removes itself, as every kept controller does.
PetStatusController* AddPetStatusController(engine::GameObject& keepers);

}  // namespace content
