#include "content/scenes/FurnishedShots.h"

#include "UI/UIPanelSceneshop.h"
#include "UI/UIPanelShopButton.h"
#include "content/scenes/RoomShells.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Routine.h"

namespace content {
namespace {

using namespace engine;

// A pet already named and dragged, so that no first-visit panel covers the room.
void Settled(int room) {
  Prefs::SetInt("GameData_current_scene_id", room);
  Prefs::SetInt("GameData_Is_Load_Name", 1);
  Prefs::SetInt("GuideDrag", 1);
}

// Opens the furniture shop on the walls and browses to the brick wall.
class ShopShowOff : public Behaviour {
 public:
  void Start() override { StartRoutine("Open", Open()); }

 private:
  Routine Open() {
    co_await WaitForSeconds{0.6f};
    UIPanelSceneshop* shop = UIPanelSceneshop::instance.get();
    UIPanelShopButton* menu = UIPanelShopButton::instance.get();
    if (!shop || !menu) co_return;
    // Through the shop menu's furniture door, which also hides the HUD.
    menu->OpenScenePanel();
    shop->ButtonSceneBigKind(GameObject::Find("UI Root/SceneShop/Root/Kinds/Indoor/2"));
    for (int i = 0; i < 5; ++i) shop->ButtonRight();
  }
};

}  // namespace

void RegisterFurnishedShots() {
  SceneRegistry::Register("IndoorScene_Furnished", [] {
    Settled(1);
    Prefs::SetString("GameData_IndoorObjRes", "2,4,4");
    BuildIndoorScene();
  });
  SceneRegistry::Register("KitchenScene_Furnished", [] {
    Settled(2);
    Prefs::SetString("GameData_KitchObjRes", "1,1,1");
    BuildKitchenScene();
  });
  SceneRegistry::Register("BathRoomScene_Furnished", [] {
    Settled(4);
    Prefs::SetString("GameData_BathObjRes", "1,1,1,1");
    BuildBathRoomScene();
  });
  SceneRegistry::Register("BedRoomScene_Furnished", [] {
    Settled(5);
    Prefs::SetString("GameData_BedObjRes", "2,0,1,2");
    BuildBedRoomScene();
  });
  SceneRegistry::Register("IndoorScene_FurnitureShop", [] {
    Settled(1);
    Prefs::SetString("GameData_IndoorObjRes", "1,0,1");
    BuildIndoorScene();
    GameObject::Create("ShowOff")->AddComponent<ShopShowOff>();
  });
}

}  // namespace content
