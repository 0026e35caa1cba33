#include "content/scenes/ShotScenes.h"

#include "UI/PanelSceneKitchen.h"
#include "content/scenes/RoomShells.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Routine.h"

namespace content {
namespace {

using namespace engine;

// Opens the feeding bar once it has shown itself, then, when asked, the food shop from it.
class KitchenShowOff : public Behaviour {
 public:
  bool openShop = false;

  void Start() override { StartRoutine("Open", Open()); }

 private:
  Routine Open() {
    co_await WaitForSeconds{0.6f};
    if (PanelSceneKitchen* bar = PanelSceneKitchen::instance.get()) bar->ChangePanelStatus();
    if (!openShop) co_return;
    co_await WaitForSeconds{0.3f};
    if (PanelSceneKitchen* bar = PanelSceneKitchen::instance.get()) bar->OPenPanelFoodShop();
  }
};

void BuildKitchenShot(bool openShop) {
  // The bar shows itself only in the room the player is in.
  Prefs::SetInt("GameData_current_scene_id", 2);
  BuildKitchenScene();
  GameObject::Create("ShowOff")->AddComponent<KitchenShowOff>()->openShop = openShop;
}

}  // namespace

void RegisterShotScenes() {
  SceneRegistry::Register("KitchenScene_FoodBar", [] { BuildKitchenShot(false); });
  SceneRegistry::Register("KitchenScene_FoodShop", [] { BuildKitchenShot(true); });
}

}  // namespace content
