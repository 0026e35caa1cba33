#include "content/Content.h"

#include "content/prefabs/PetPrefabs.h"
#include "content/scenes/SceneList.h"
#include "content/sounds/SoundList.h"
#include "content/ui/InterfaceLook.h"

namespace content {

void Install() {
  InstallInterfaceLook();
  RegisterScenes();
  RegisterSounds();
  PetPrefabs::Register();
}

std::string FirstScene() { return "Splash"; }

std::filesystem::path SourceDir() { return PETHOME_CONTENT_DIR; }

}  // namespace content
