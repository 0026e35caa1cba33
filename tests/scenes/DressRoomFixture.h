#pragma once
// The dressing room on the real scene: starting it with a level and coins in the store (from the
// saved room, as the HUD's dress button does), its widgets by path, the pet on the stand and what
// it wears.

#include <gtest/gtest.h>

#include <string>

#include "Decoration/Furniture/UIFurnitureInfo.h"
#include "Pet/PetControl.h"
#include "Pet/PlayerDressControl.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UILabel.h"
#include "game/GameFixture.h"

namespace dresstest {

inline const char* const kPanel = "UI Root/Panel/";
inline const char* const kCard = "FurnitureInfo/PanelFurniture/";
inline const char* const kCoinKey = "GameData_current_coin";

class DressRoomTest : public gametest::GameTest {
 protected:
  // The dressing room with the level and coins stored, opened from the living room.
  void StartIn(int level, int coins) {
    engine::Prefs::SetInt("GameData_current_level", level);
    engine::Prefs::SetInt(kCoinKey, coins);
    ASSERT_TRUE(content::StartAt("IndoorScene"));
    h().Advance(0.3);
    engine::SceneManager::LoadScene("DressScene");
    Settle();
  }
  void Settle() {
    h().Step();
    h().Advance(0.2);
  }
  bool Tap(const std::string& widget) {
    const bool ok = engine::testing::TapWidget(h(), kPanel + widget);
    h().Step();
    return ok;
  }
  bool TapTab(const std::string& kind) { return Tap("FurnitureCollectionDressRoom/FunitureButton(" + kind + ")"); }
  bool TapCard(const std::string& widget) { return Tap(std::string(kCard) + widget); }
  engine::GameObject* Widget(const std::string& path) { return h().Find(kPanel + path); }
  bool Shown(const std::string& path) {
    engine::GameObject* go = Widget(path);
    return go && go->activeInHierarchy();
  }
  bool CardShown(const std::string& path) { return Shown(std::string(kCard) + path); }
  std::string Text(const std::string& path) { return Widget(path)->GetComponent<engine::UILabel>()->text(); }
  std::string Name() { return Text(std::string(kCard) + "LabelName"); }
  // Right until the item `name` is shown.
  void BrowseTo(const std::string& name) {
    for (int i = 0; i < 20 && Name() != name; ++i) ASSERT_TRUE(TapCard("Right"));
    ASSERT_EQ(Name(), name);
  }

  static int Coins() { return engine::Prefs::GetInt(kCoinKey, -1); }
  static engine::GameObject* Pet() { return PetControl::Instance ? PetControl::Instance->gameObject() : nullptr; }
  // The live items on the pet's hat or glasses point, by name ("" for none).
  static std::string Worn(bool hat) {
    if (!Pet()) return "no pet";
    auto* dress = Pet()->GetComponent<PlayerDressControl>();
    engine::Transform* point = hat ? dress->HatPoint.get() : dress->GlassesPoint.get();
    std::string out;
    for (engine::Transform* c : point->children())
      if (!c->gameObject()->IsDestroying()) out += (out.empty() ? "" : " ") + c->gameObject()->name;
    return out;
  }
};

}  // namespace dresstest
