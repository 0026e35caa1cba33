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
  // The room `id` with every need at `need` (eat at `eat` when given), as by a player who has
  // named the pet unless told otherwise.
  void Enter(int id, float need = 80, float eat = -1, bool named = true) {
    if (named) engine::Prefs::SetInt(kNamedKey, 1);
    StartIn(id, "", need, eat);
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

  // Where an object of the room or of the interface lies on the screen, in pixels.
  engine::Vector2 ScreenOfWorld(engine::GameObject* go) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
    return {p.x, p.y};
  }
  engine::Vector2 ScreenOfWidget(const std::string& path) {
    return engine::testing::WidgetScreenPoint(h(), kUi + path).value_or(engine::Vector2{-1, -1});
  }

  UIpanelAlerm& Bubbles() { return *UIpanelAlerm::instance; }
  static std::string SavedName() { return GameSaveManager::Instance()->getPLayerName(); }
};

}  // namespace panelstest
