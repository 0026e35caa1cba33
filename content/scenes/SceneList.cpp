#include "content/scenes/SceneList.h"

#include "content/scenes/Game2048Scene.h"
#include "content/scenes/RenderDemo.h"
#include "content/scenes/RoomShells.h"
#include "content/scenes/StartupScenes.h"
#include "content/scenes/TalkBackDemo.h"
#include "content/ui/HudPreview.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes() {
  using engine::SceneRegistry;
  // The start of every run: the splash, then the loading bar into the saved room.
  SceneRegistry::Register("Splash", BuildSplash);
  SceneRegistry::Register("Loading", BuildLoading);
  // The five rooms, by the names the room ids resolve to.
  SceneRegistry::Register("IndoorScene", BuildIndoorScene);
  SceneRegistry::Register("KitchenScene", BuildKitchenScene);
  SceneRegistry::Register("OutDoorScene", BuildOutDoorScene);
  SceneRegistry::Register("BathRoomScene", BuildBathRoomScene);
  SceneRegistry::Register("BedRoomScene", BuildBedRoomScene);
  // The little games.
  SceneRegistry::Register("Game2048", BuildGame2048);
  SceneRegistry::Register("RenderDemo", BuildRenderDemo);
  SceneRegistry::Register("TalkBackDemo", BuildTalkBackDemo);
  RegisterHudPreviews();
}

}  // namespace content
