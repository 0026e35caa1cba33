#include "content/Content.h"

#include "content/scenes/SceneList.h"

namespace content {

void Install() { RegisterScenes(); }

std::string FirstScene() { return "Splash"; }

std::filesystem::path SourceDir() { return PETHOME_CONTENT_DIR; }

}  // namespace content
