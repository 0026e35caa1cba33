/*
 * Fills the engine's registries with the game's look, scenes, sounds and prefabs, then starts play
 * by scene name; Install must run before StartAt, which refuses a name the registry lacks.
 */
#include "content/Content.h"

#include "GameController/SceneStatusController.h"
#include "content/prefabs/PetPrefabs.h"
#include "content/scenes/SceneList.h"
#include "content/sounds/SoundList.h"
#include "content/ui/InterfaceLook.h"
#include "engine/core/SceneManager.h"

namespace content {

void Install() {
  InstallInterfaceLook();
  RegisterScenes();
  RegisterSounds();
  PetPrefabs::Register();
}

std::string FirstScene() { return "Splash"; }

bool StartAt(const std::string& scene) {
  if (!engine::SceneRegistry::Has(scene)) return false;
  // Saved before the load is requested, once the name is known to exist.
  SceneStatusController::SaveStartRoom(scene);
  engine::SceneManager::LoadScene(scene);
  return true;
}

std::filesystem::path SourceDir() { return PETHOME_CONTENT_DIR; }

}  // namespace content
