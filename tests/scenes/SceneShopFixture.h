#pragma once
// The furniture shop and the room appliers on the real room scenes: starting a room with coins
// and furnishing in the store, opening the shop through the shop menu's furniture door, the
// shop's widgets by path, and what the room, the store and the labels show.

#include <gtest/gtest.h>

#include <string>

#include "GameController/BathroomPetStatus.h"
#include "GameController/BedroomPetStatus.h"
#include "GameController/IndoorPetStatus.h"
#include "GameController/KitchenPetStatus.h"
#include "GameController/OutdoorPetStatus.h"
#include "GameManager/AudioManager.h"
#include "UI/UIPanelSceneshop.h"
#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/UILocalize.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UILabel.h"
#include "game/GameFixture.h"

namespace sceneshoptest {

inline const char* const kShop = "UI Root/SceneShop/Root/";
inline const char* const kCoinKey = "GameData_current_coin";

class SceneShopTest : public gametest::GameTest {
 protected:
  // The room `scene` with the coins stored, settled after its start; the pet has been named and
  // dragged once, so the living room's first-visit panels stay away.
  void StartIn(const std::string& scene, int coins) {
    engine::Prefs::SetInt("GameData_Is_Load_Name", 1);
    engine::Prefs::SetInt("GuideDrag", 1);
    engine::Prefs::SetInt(kCoinKey, coins);
    ASSERT_TRUE(content::StartAt(scene));
    h().Step();
    h().Advance(0.7);
  }
  // Opens the shop as a player does: the HUD's shop button, then the menu's furniture door.
  void OpenShop() {
    ASSERT_TRUE(engine::testing::TapWidget(h(), "UI Root/HUD/Root/DownButtons/ButtonShop"));
    h().Advance(0.6);
    ASSERT_TRUE(engine::testing::TapWidget(h(), "UI Root/ShopMenu/Root/Buttons/ButtonFurniture"));
    h().Step();
    ASSERT_TRUE(UIPanelSceneshop::is_on);
  }
  // Opens the shop on kind `kind` (1-based) of the room's kind panel `panel` ("Indoor", ...).
  void OpenKind(const std::string& panel, int kind) {
    OpenShop();
    ASSERT_TRUE(Tap("Kinds/" + panel + "/" + std::to_string(kind)));
  }

  bool Tap(const std::string& widget) { return engine::testing::TapWidget(h(), kShop + widget); }
  engine::GameObject* Widget(const std::string& path) { return h().Find(kShop + path); }
  bool Shown(const std::string& path) {
    engine::GameObject* go = Widget(path);
    return go && go->activeInHierarchy();
  }
  std::string Text(const std::string& path) { return Widget(path)->GetComponent<engine::UILabel>()->text(); }
  std::string NameTerm() { return Widget("Item/Name")->GetComponent<engine::UILocalize>()->term(); }
  // "price" while the bar offers the item for sale, "use" or "use, current" for a bought one.
  std::string Bar() {
    if (Shown("Item/Price") && !Shown("Item/Sure")) return "price " + Text("Item/Price/Label");
    if (Shown("Item/Sure") && !Shown("Item/Price")) return Shown("Item/Sure/Current") ? "use, current" : "use";
    return "?";
  }

  // Which of the group's objects are shown, as "010".
  static std::string ShownItems(const FurnishGroup::Objects& items) {
    std::string out;
    for (const auto& go : items) out += go && go->activeSelf() ? "1" : "0";
    return out;
  }
  // Which of the group's textures every renderer of the surface carries (-1 when they differ or
  // carry none of them).
  static int TextureOn(const FurnishGroup::Textures& textures, const FurnishGroup::Renderers& renderers) {
    int found = -2;
    for (const auto& r : renderers) {
      int at = -1;
      for (size_t i = 0; i < textures.size(); ++i)
        if (r->material()->mainTexture() == textures[i]) at = static_cast<int>(i);
      if (found != -2 && found != at) return -1;
      found = at;
    }
    return found;
  }

  static int Coins() { return engine::Prefs::GetInt(kCoinKey, -1); }
  // The interface sounds' source.
  static engine::AudioSource& Sound() { return *AudioManager::instance->soundSource; }
};

}  // namespace sceneshoptest
