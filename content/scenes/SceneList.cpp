#include "content/scenes/SceneList.h"

#include "content/scenes/ArgumentedRealityScene.h"
#include "content/scenes/DressScene.h"
#include "content/scenes/FurnishedShots.h"
#include "content/scenes/Game2048Scene.h"
#include "content/scenes/GameBreakoutScene.h"
#include "content/scenes/GameCarScene.h"
#include "content/scenes/GameDrawLineScene.h"
#include "content/scenes/GameJumpScene.h"
#include "content/scenes/GameMathScene.h"
#include "content/scenes/GameMemoryScene.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/MusicGameScene.h"
#include "content/scenes/PianoScene.h"
#include "content/scenes/PropShotScenes.h"
#include "content/scenes/RenderDemo.h"
#include "content/scenes/RoomShells.h"
#include "content/scenes/ShotScenes.h"
#include "content/scenes/StartupScenes.h"
#include "content/scenes/TalkBackDemo.h"
#include "content/ui/HudPreview.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterGameScenes() {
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
  // The camera view, which returns to the saved room.
  SceneRegistry::Register("ArgumentedReality", BuildArgumentedReality);
  // The dressing room, which the HUD's dress button opens.
  SceneRegistry::Register("DressScene", BuildDressScene);
  // The little-game menu and the nine games; a game not built yet has a stand-in.
  SceneRegistry::Register("SelectLittleGameScene", BuildSelectLittleGameScene);
  RegisterMusicGameScenes();
  SceneRegistry::Register("Game2048", BuildGame2048);
  SceneRegistry::Register("PianoScene", BuildPianoScene);
  SceneRegistry::Register("GameDrawLine", BuildGameDrawLine);
  SceneRegistry::Register("GameMath", BuildGameMath);
  SceneRegistry::Register("GameMemory", BuildGameMemory);
  SceneRegistry::Register("GameBreakout", BuildGameBreakout);
  SceneRegistry::Register("GameCar", BuildGameCar);
  SceneRegistry::Register("GameJump", BuildGameJump);
  SceneRegistry::Register("RenderDemo", BuildRenderDemo);
  SceneRegistry::Register("TalkBackDemo", BuildTalkBackDemo);
}

void RegisterScenes() {
  RegisterGameScenes();
  RegisterHudPreviews();
  RegisterShotScenes();
  RegisterPropShotScenes();
  RegisterFurnishedShots();
}

}  // namespace content

namespace content {

std::vector<std::string> GameSceneNames() {
  return {"Splash",       "Loading",    "IndoorScene", "KitchenScene", "OutDoorScene",
          "BathRoomScene", "BedRoomScene", "ArgumentedReality", "DressScene", "SelectLittleGameScene",
          "MusicGame",    "Game2048",   "PianoScene",  "GameDrawLine", "GameMath",
          "GameMemory",   "GameBreakout", "GameCar",   "GameJump"};
}

}  // namespace content
