/*
 * Registers two picture scenes that each run in two passes. The first pass builds the room, waits
 * and loads the same scene again by name; the second may move the camera. A flag outside the scene
 * tells the passes apart, because each build makes a new component.
 */
#include "content/scenes/PropShotScenes.h"

#include <string>

#include "content/scenes/RoomShells.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Routine.h"

namespace content {
namespace {

using namespace engine;

// Both scenes share this flag: once one of them has set it, the other skips its wait and reload.
ProcessStatic<bool> g_entered{false};

// Enters the room again once the advertisements have had time to load; there, slides the view.
class PropsShowOff : public Behaviour {
 public:
  std::string scene;
  float viewX = 0;
  bool slide = false;

  void Start() override { StartRoutine("Again", Again()); }

 private:
  Routine Again() {
    if (!g_entered) {
      co_await WaitForSeconds{4};
      // Must be set before the load, or the rebuilt scene would wait and load itself again without
      // end.
      g_entered = true;
      SceneManager::LoadScene(scene);
      co_return;
    }
    if (!slide) co_return;
    co_await WaitForSeconds{0.1f};
    if (GameObject* cam = GameObject::FindWithTag("MainCamera")) {
      Vector3 p = cam->transform()->position();
      cam->transform()->SetPosition({viewX, p.y, p.z});
    }
  }
};

void BuildShot(int room, void (*build)(), const std::string& scene, bool slide, float viewX) {
  Prefs::SetInt("GameData_current_scene_id", room);
  Prefs::SetInt("GameData_Is_Load_Name", 1);
  Prefs::SetInt("GuideDrag", 1);
  build();
  auto* show = GameObject::Create("ShowOff")->AddComponent<PropsShowOff>();
  show->scene = scene;
  show->slide = slide;
  show->viewX = viewX;
}

}  // namespace

void RegisterPropShotScenes() {
  SceneRegistry::Register("OutDoorScene_Props", [] { BuildShot(3, BuildOutDoorScene, "OutDoorScene_Props", false, 0); });
  SceneRegistry::Register("IndoorScene_Props", [] { BuildShot(1, BuildIndoorScene, "IndoorScene_Props", true, -8.0f); });
}

}  // namespace content
