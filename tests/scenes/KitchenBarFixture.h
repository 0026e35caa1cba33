#pragma once
// The kitchen's feeding bar on the real room scenes: starting a room with owned foods, coins and
// needs in the store, the bar's widgets by path, and what the slots and the store show.

#include <gtest/gtest.h>

#include <string>

#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/GameSaveManager.h"
#include "Pet/PetControl.h"
#include "UI/Food.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/UIPanelfoodshop.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "game/GameFixture.h"

namespace kitchentest {

inline const char* const kNeedKeys[] = {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep",
                                        "PetData_pet_data_happy", "PetData_pet_data_pee"};
inline const char* const kFoodKey = "GameData_current_food";
inline const char* const kBar = "UI Root/KitchenBar/Root/";

class KitchenBarTest : public gametest::GameTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
  }

  // Every need at `need` (the eat need at `eat` when given), the owned foods as stored, then the
  // room `id` (2 is the kitchen) until the bar has shown itself.
  void StartIn(int id, const std::string& foods, float need = 50, float eat = -1) {
    for (const char* key : kNeedKeys) engine::Prefs::SetFloat(key, need);
    if (eat >= 0) engine::Prefs::SetFloat(kNeedKeys[1], eat);
    engine::Prefs::SetString(kFoodKey, foods);
    ASSERT_TRUE(content::StartAt(RoomScene(id)));
    h().Step();
    h().Advance(0.7);
  }
  static std::string RoomScene(int id) {
    const char* const rooms[] = {"", "IndoorScene", "KitchenScene", "OutDoorScene", "BathRoomScene", "BedRoomScene"};
    return rooms[id];
  }
  // In the kitchen with the carousel open.
  void OpenKitchen(const std::string& foods, float need = 50) {
    StartIn(2, foods, need);
    ASSERT_TRUE(Tap("ToggleFood"));
    ASSERT_TRUE(Bar()->panelFoodVisible());
  }

  bool Tap(const std::string& widget) { return engine::testing::TapWidget(h(), kBar + widget); }
  PanelSceneKitchen* Bar() { return PanelSceneKitchen::instance.get(); }
  PetControl* Pet() { return PetControl::Instance.get(); }
  PetStatusController* Needs() { return PetStatusController::GetSingleton(); }
  static float Need(int i) { return engine::Prefs::GetFloat(kNeedKeys[i], -1); }
  static std::string Foods() { return engine::Prefs::GetString(kFoodKey); }

  engine::GameObject* Widget(const std::string& path) { return h().Find(kBar + path); }
  bool Shown(const std::string& path) {
    engine::GameObject* go = Widget(path);
    return go && go->activeInHierarchy();
  }
  // What slot 1, 2 or 3 shows: "food_2_1 x3", or "" while its picture is hidden.
  std::string Slot(int n) {
    const std::string slot = "PanelFood/Slot" + std::to_string(n);
    if (!Shown(slot + "/Picture")) return "";
    auto* picture = Widget(slot + "/Picture")->GetComponent<engine::UISprite>();
    auto* count = Widget(slot + "/CountBox/Label")->GetComponent<engine::UILabel>();
    return picture->spriteName() + " x" + count->text();
  }
  std::string Carousel() { return Slot(1) + " | " + Slot(2) + " | " + Slot(3); }

  // Eats the middle food and waits for it to land in the bowl.
  void EatMiddleAndLand() {
    ASSERT_TRUE(Tap("PanelFood/ButtonEat"));
    ASSERT_TRUE(h().RunUntil([&] { return Bowl()->activeSelf(); }, 3));
  }
  engine::GameObject* Bowl() { return h().Find("FoodBowl/Food"); }

  // The food shop, opened by the bar's door: a category's page, an item's button (both from 1),
  // and the close cross, back to the category list and then shut.
  bool TapShop(const std::string& widget) { return engine::testing::TapWidget(h(), "UI Root/FoodShop/Root/" + widget); }
  void OpenShopCategory(int category) {
    ASSERT_TRUE(Tap("ButtonFoodShop"));
    ASSERT_TRUE(UIPanelfoodshop::is_on);
    ASSERT_TRUE(TapShop("Categories/" + std::to_string(category)));
    h().Advance(0.5);
  }
  void BuyFood(int category, int item) {
    ASSERT_TRUE(TapShop("Items/Page" + std::to_string(category) + "/Food/" + std::to_string(item)));
  }
  void CloseFoodShop() {
    ASSERT_TRUE(TapShop("Close"));
    h().Advance(0.5);
    ASSERT_TRUE(TapShop("Close"));
    ASSERT_FALSE(UIPanelfoodshop::is_on);
    h().Step();
  }
};

}  // namespace kitchentest
