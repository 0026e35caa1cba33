#pragma once
// The food shop on the real room scenes: starting a room with a level, coins and owned foods in
// the store, opening the shop as the shop menu does, the shop's widgets by path, and what the
// store and the labels show.

#include <gtest/gtest.h>

#include <string>

#include "GameManager/GameSaveManager.h"
#include "UI/UIPanelfoodshop.h"
#include "content/Content.h"
#include "content/ui/FoodArt.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/UILocalize.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "game/GameFixture.h"

namespace foodshoptest {

inline const char* const kShop = "UI Root/FoodShop/Root/";
inline const char* const kFoodKey = "GameData_current_food";
inline const char* const kCoinKey = "GameData_current_coin";

class FoodShopTest : public gametest::GameTest {
 protected:
  // The room `scene` with the level, coins and owned foods stored, settled after its start; the
  // pet has been named, so the living room's naming panel stays away.
  void StartIn(const std::string& scene, int level, int coins, const std::string& foods = "") {
    engine::Prefs::SetInt("GameData_Is_Load_Name", 1);
    engine::Prefs::SetInt("GameData_current_level", level);
    engine::Prefs::SetInt(kCoinKey, coins);
    engine::Prefs::SetString(kFoodKey, foods);
    ASSERT_TRUE(content::StartAt(scene));
    h().Step();
    h().Advance(0.7);
  }
  // Opens the shop as the shop menu's food door does.
  void OpenShop() {
    UIPanelfoodshop::Show();
    h().Step();
    ASSERT_TRUE(UIPanelfoodshop::is_on);
  }
  // Opens the shop on the page of category `tag` and lets the slides end.
  void OpenCategory(int tag) {
    OpenShop();
    ASSERT_TRUE(Tap("Categories/" + std::to_string(tag)));
    h().Advance(0.5);
  }

  bool Tap(const std::string& widget) { return engine::testing::TapWidget(h(), kShop + widget); }
  UIPanelfoodshop& Shop() { return *UIPanelfoodshop::instance; }
  engine::GameObject* Widget(const std::string& path) { return h().Find(kShop + path); }
  bool Shown(const std::string& path) {
    engine::GameObject* go = Widget(path);
    return go && go->activeInHierarchy();
  }
  std::string Text(const std::string& path) { return Widget(path)->GetComponent<engine::UILabel>()->text(); }

  // Page of category `tag`, and its item `k` (1-based), by path.
  static std::string Page(int tag) { return tag == 1 ? "Items/Potions/Page1" : "Items/Page" + std::to_string(tag); }
  static std::string Item(int tag, int k) { return Page(tag) + "/Food/" + std::to_string(k); }
  // The title's term and what it reads.
  std::string TitleTerm() { return Widget("Items/Title")->GetComponent<engine::UILocalize>()->term(); }
  // Which pages are active now, as "2 8" (by category).
  std::string ActivePages() {
    std::string out;
    for (int tag = 1; tag <= 8; ++tag)
      if (Widget(Page(tag))->activeSelf()) out += (out.empty() ? "" : " ") + std::to_string(tag);
    return out;
  }
  // "+15% +25% +35% / 3 5 7"
  std::string Bonus() {
    std::string out;
    for (int k = 1; k <= 3; ++k) out += Text("Items/Bonus/Bonus" + std::to_string(k) + "/Value") + " ";
    out += "/";
    for (int k = 1; k <= 3; ++k) out += " " + Text("Items/Bonus/Bonus" + std::to_string(k) + "/Price");
    return out;
  }

  static int Coins() { return engine::Prefs::GetInt(kCoinKey, -1); }
  static std::string Foods() { return engine::Prefs::GetString(kFoodKey); }
  // Flying copies under the shop's root (the widgets named like an item button or the template).
  int CopiesInScene() {
    int n = 0;
    engine::Transform* root = h().Find("UI Root/FoodShop/Root")->transform();
    for (int i = 0; i < root->childCount(); ++i) {
      engine::GameObject* child = root->GetChild(i)->gameObject();
      const std::string& name = child->name;
      if (!child->IsDestroying() && child->activeSelf() &&
          (name == "FoodClone" || (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)))
        ++n;
    }
    return n;
  }
};

}  // namespace foodshoptest
