#pragma once
// The menu panels and the hints around the pet on the real room scenes: a room started with
// needs, foods and the naming flag in the store (the kitchen bar's fixture), the interface's
// widgets by path under "UI Root", and the HUD's doors.

#include <gtest/gtest.h>

#include <string>

#include "GameManager/GameSaveManager.h"
#include "Pet/PetControl.h"
#include "UI/UIpanelAlerm.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/UILocalize.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIToggle.h"
#include "tests/scenes/KitchenBarFixture.h"

namespace panelstest {

inline const char* const kUi = "UI Root/";
inline const char* const kNamedKey = "GameData_Is_Load_Name";

class RoomPanelsTest : public kitchentest::KitchenBarTest {
 protected:
  // The room `id` with the eat and sleep needs as given and the others at 80, as by a player
  // who has named the pet unless told otherwise, settled after its start.
  void Enter(int id, float eat = 80, float sleep = 80, bool named = true) {
    for (const char* key : kitchentest::kNeedKeys) engine::Prefs::SetFloat(key, 80);
    engine::Prefs::SetFloat(kitchentest::kNeedKeys[1], eat);
    engine::Prefs::SetFloat(kitchentest::kNeedKeys[2], sleep);
    if (named) engine::Prefs::SetInt(kNamedKey, 1);
    engine::Prefs::SetInt("GameData_current_scene_id", id);
    h().Load(RoomScene(id));
    h().Advance(0.7);
  }
  // The room scene again, as after a visit elsewhere (the kept services stay).
  void Reenter(int id) {
    h().Load(RoomScene(id));
    h().Advance(0.7);
  }

  engine::GameObject* Ui(const std::string& path) { return h().Find(kUi + path); }
  bool UiShown(const std::string& path) {
    engine::GameObject* go = Ui(path);
    return go && go->activeInHierarchy();
  }
  bool UiTap(const std::string& path) { return engine::testing::TapWidget(h(), kUi + path); }
  std::string UiText(const std::string& path) { return Ui(path)->GetComponent<engine::UILabel>()->text(); }
  std::string UiTerm(const std::string& path) { return Ui(path)->GetComponent<engine::UILocalize>()->term(); }
  bool ToggleOn(const std::string& path) { return Ui(path)->GetComponent<engine::UIToggle>()->value(); }
  float UiFill(const std::string& path) { return Ui(path)->GetComponent<engine::UISprite>()->fillAmount(); }

  // The HUD's doors to the shop menu and the player panel.
  bool OpenShopMenu() { return UiTap("HUD/Root/DownButtons/ButtonShop"); }
  bool OpenPlayerPanel() { return UiTap("HUD/Root/DownButtons/ButtonPlayer"); }

  // Where a widget's centre lies on the screen, in pixels.
  engine::Vector2 ScreenOfWidget(const std::string& path) {
    return engine::testing::WidgetScreenPoint(h(), kUi + path).value_or(engine::Vector2{-1, -1});
  }

  UIpanelAlerm& Bubbles() { return *UIpanelAlerm::instance; }
  engine::Transform* Head() { return Pet()->transform()->Find("Object/Heard"); }
  engine::Vector2 ScreenOf(engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  static std::string SavedName() { return GameSaveManager::Instance()->getPLayerName(); }
};

}  // namespace panelstest
