/*
 * Registers one small scene per room that shows the HUD over a plain backdrop, without building
 * the room itself. Each scene first saves its room id, then creates the data and status
 * components, the ads manager and a camera, then the HUD, and last an object whose Start asks the
 * status controllers to send out their values. That order means the HUD's widgets exist before the
 * first values arrive.
 */
#include "content/ui/HudPreview.h"

#include <string>

#include "GameController/PetStatusController.h"
#include "GameController/RoomSceneTable.h"
#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "content/prefabs/PetStatusPrefab.h"
#include "content/scenes/MobileAdsObject.h"
#include "content/ui/HudBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/widgets/UIFactory.h"

namespace content {
namespace {

using namespace engine;
using S = SceneStatusController::EnumSceneStatus;

// What the room controller does at a room's first frame, as far as the HUD shows it.
class PreviewRoomStart : public Behaviour {
 public:
  // Either controller may be absent, in which case its part of the HUD keeps its starting look.
  void Start() override {
    if (auto* status = SceneStatusController::GetSingleton()) status->ChangeAllData();
    if (auto* needs = PetStatusController::GetSingleton()) needs->ChangeAllData();
  }
};

// Builds one preview scene from nothing.
void BuildPreview(S room, Color backdrop) {
  // The preview opens in its own room, whatever was saved.
  Prefs::SetInt("GameData_current_scene_id", static_cast<int>(room));
  // These are added before the HUD, so the data and controllers are already there when it is
  // built.
  GameObject* keepers = GameObject::Create("Progress");
  keepers->AddComponent<GameDataSpace::GameData>();
  keepers->AddComponent<GameDataSpace::PetData>();
  keepers->AddComponent<SceneStatusController>();
  AddPetStatusController(*keepers);
  MakeMobileAdsManager();

  GameObject* cam = GameObject::Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = backdrop;

  BuildHud(UIFactory::Root(), room);
  // Added last, after the HUD whose values it triggers.
  GameObject::Create("UIController")->AddComponent<PreviewRoomStart>();
}

}  // namespace

void RegisterHudPreviews() {
  struct Room {
    S id;
    Color backdrop;
  };
  // The backdrops are plain colours, a different one for each room, standing in for the scenery.
  const Room rooms[] = {
      {S::Scene_Indoor, Color::Hex(0xE9D8BE)},   {S::Scene_Kitchen, Color::Hex(0xCDEFE3)},
      {S::Scene_Outdoor, Color::Hex(0x9ED9F5)},  {S::Scene_Bathroom, Color::Hex(0xBFD9F2)},
      {S::Scene_Bedroom, Color::Hex(0xD9CFEF)},
  };
  for (const Room& r : rooms) {
    const std::string name = "HudPreview_" + RoomSceneTable::GetSavedRoomScene(static_cast<int>(r.id));
    // The entry is captured by copy because the table is local and gone by the time a preview is
    // opened. The scene's name is the room's saved scene name behind the \"HudPreview_\" prefix.
    SceneRegistry::Register(name, [r] { BuildPreview(r.id, r.backdrop); });
  }
}

}  // namespace content
