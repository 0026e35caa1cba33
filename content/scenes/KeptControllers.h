#pragma once
// The progress keepers as "Loading" and every room scene hold them: one builder, so that
// whichever scene's copy is kept for the run (the loading screen's, or a room's when the game
// starts in a room), its values are the same. Later copies remove themselves.

namespace engine {
class GameObject;
}

namespace content {

// "Progress": GameData, PetData, SceneStatusController and PetStatusController, then the
// advertising manager's object.
engine::GameObject* MakeKeptControllers();

}  // namespace content
