// The dressing room: the tabs and the browser, buying with the coin and level tests and their
// refusal panels, the choice worn in the rooms after a restart, breeds and their eyes, previews
// undone, and the back to the saved room.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Decoration/Furniture/FurnitureData.h"
#include "Decoration/Furniture/UIFurnitureButton.h"
#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameManager/GameSaveManager.h"
#include "Pet/PlayerChangeSet.h"
#include "UI/UIHUD.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/widgets/UIButton.h"
#include "tests/scenes/DressRoomFixture.h"

namespace dresstest {
namespace {

using engine::Prefs;

// The HUD's dress button opens the dressing room; the pet stands on the stand in its saved
// dress, no tab is highlighted and the coins are shown.
TEST_F(DressRoomTest, TheHudDressButtonOpensTheDressingRoom) {
  Prefs::SetInt(kCoinKey, 75);
  ASSERT_TRUE(content::StartAt("IndoorScene"));
  h().Advance(0.3);
  UIHUD::instance->GoDressScene();
  Settle();
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "DressScene");
  ASSERT_NE(Pet(), nullptr);
  EXPECT_EQ(Pet()->transform()->parent()->gameObject()->name, "PlayerPos");
  EXPECT_EQ(Text("Coins/LabelCoin"), "75");
  EXPECT_FALSE(Shown("FurnitureInfo/PanelFurniture"));
  for (const char* kind : {"Skin", "Hat", "Glasses", "Eye"}) {
    auto* button = Widget(std::string("FurnitureCollectionDressRoom/FunitureButton(") + kind + ")")
                       ->GetComponent<engine::UIButton>();
    EXPECT_EQ(button->normalSprite(), "ButtonDown") << kind;
  }
  ASSERT_TRUE(TapTab("Hat"));
  EXPECT_TRUE(Shown("FurnitureInfo/PanelFurniture"));
  EXPECT_EQ(Name(), "No Hat");
  EXPECT_EQ(
      Widget("FurnitureCollectionDressRoom/FunitureButton(Hat)")->GetComponent<engine::UIButton>()->normalSprite(),
      "ButtonDownSelect");
  EXPECT_EQ(
      Widget("FurnitureCollectionDressRoom/FunitureButton(Skin)")->GetComponent<engine::UIButton>()->normalSprite(),
      "ButtonDown");
  EXPECT_TRUE(CardShown("ButtonSelect")) << "the preset counts as bought";
  EXPECT_TRUE(CardShown("Current"));
}

// Coins equal to the price buy the hat: 0 coins left, the hat chosen and saved, the card closed;
// after a restart every room's pet wears it.
TEST_F(DressRoomTest, AHatBoughtWithExactlyItsPriceIsWornInEveryRoomAfterARestart) {
  StartIn(1, 60);
  ASSERT_TRUE(TapTab("Hat"));
  BrowseTo("Party Hat");
  EXPECT_EQ(Worn(true), "Hat_1") << "the preview";
  ASSERT_TRUE(CardShown("ButtonBuy"));
  EXPECT_EQ(Text(std::string(kCard) + "ButtonBuy/Label"), "60");
  EXPECT_FALSE(CardShown("ButtonBuy/SpriteBg"));
  EXPECT_FALSE(CardShown("ButtonLock"));
  ASSERT_TRUE(TapCard("ButtonBuy"));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Text("Coins/LabelCoin"), "0");
  EXPECT_FALSE(Shown("FurnitureInfo/PanelFurniture"));
  EXPECT_EQ(Prefs::GetString("PlayerHat"), "Dress/Hat/Hat_1");
  EXPECT_EQ(Prefs::GetInt("DressRoomParty HatIsBuy"), 1);
  EXPECT_EQ(Prefs::GetInt("DressRoomParty HatIsSelect"), 1);
  EXPECT_EQ(Prefs::GetInt("DressRoomNo HatIsSelect"), 0);
  EXPECT_EQ(Worn(true), "Hat_1");

  h().Restart();
  for (const char* room : {"IndoorScene", "KitchenScene", "OutDoorScene", "BathRoomScene", "BedRoomScene"}) {
    SCOPED_TRACE(room);
    h().Load(room);
    h().Step();
    EXPECT_EQ(Worn(true), "Hat_1");
  }
  // And back in the dressing room it is bought and chosen.
  engine::SceneManager::LoadScene("DressScene");
  Settle();
  EXPECT_EQ(Worn(true), "Hat_1");
  ASSERT_TRUE(TapTab("Hat"));
  EXPECT_EQ(Name(), "Party Hat");
  EXPECT_TRUE(CardShown("ButtonSelect"));
  EXPECT_TRUE(CardShown("Current"));
}

// A purchase is saved in one commit: a game stopped at any instant keeps both the hat and its
// price paid, or neither.
TEST_F(DressRoomTest, AHatAndItsPriceAreSavedTogether) {
  struct Commits : engine::PrefsStore::Observer {
    void BeforeWrite(std::string_view key, std::string_view, std::string_view) override {
      pending.emplace_back(key);
    }
    void Committed() override {
      units.push_back(pending);
      pending.clear();
    }
    void RolledBack() override { pending.clear(); }
    std::vector<std::string> pending;
    std::vector<std::vector<std::string>> units;
  } commits;
  StartIn(1, 60);
  ASSERT_TRUE(TapTab("Hat"));
  BrowseTo("Party Hat");
  h().Prefs().SetObserver(&commits);
  ASSERT_TRUE(TapCard("ButtonBuy"));
  h().Prefs().SetObserver(nullptr);
  EXPECT_EQ(Coins(), 0);
  auto holds = [](const std::vector<std::string>& unit, const std::string& key) {
    return std::find(unit.begin(), unit.end(), key) != unit.end();
  };
  int paid = 0;
  for (const auto& unit : commits.units) {
    if (!holds(unit, kCoinKey)) continue;
    ++paid;
    EXPECT_TRUE(holds(unit, "DressRoomParty HatIsBuy")) << "the price was saved without the hat";
  }
  EXPECT_EQ(paid, 1);
}

// Too few coins open the not-enough panel and change nothing; its button closes it.
TEST_F(DressRoomTest, TooFewCoinsOpenTheNotEnoughPanel) {
  StartIn(1, 59);
  ASSERT_TRUE(TapTab("Hat"));
  BrowseTo("Party Hat");
  EXPECT_TRUE(CardShown("ButtonBuy/SpriteBg")) << "the coins are short";
  ASSERT_TRUE(TapCard("ButtonBuy"));
  EXPECT_TRUE(Shown("NotEnoughGold"));
  EXPECT_FALSE(Shown("NotUnlock"));
  EXPECT_EQ(Coins(), 59);
  EXPECT_EQ(Prefs::GetString("PlayerHat", "none"), "none");
  EXPECT_EQ(Prefs::GetInt("DressRoomParty HatIsBuy"), 0);
  EXPECT_TRUE(Shown("FurnitureInfo/PanelFurniture"));
  ASSERT_TRUE(Tap("NotEnoughGold/Close"));
  EXPECT_FALSE(Shown("NotEnoughGold"));
}

// A locked item shows its lock with the level and its price; buying opens the not-unlocked panel
// even with coins enough, and the choose press does nothing.
TEST_F(DressRoomTest, ALockedItemOpensTheNotUnlockedPanel) {
  StartIn(3, 1000);
  ASSERT_TRUE(TapTab("Hat"));
  BrowseTo("Top Hat");
  ASSERT_TRUE(CardShown("ButtonLock"));
  EXPECT_EQ(Text(std::string(kCard) + "ButtonLock/LabelNum"), "4");
  EXPECT_TRUE(CardShown("ButtonBuy"));
  EXPECT_EQ(Text(std::string(kCard) + "ButtonBuy/Label"), "200");
  EXPECT_FALSE(CardShown("ButtonSelect"));
  ASSERT_TRUE(TapCard("ButtonBuy"));
  EXPECT_TRUE(Shown("NotUnlock"));
  EXPECT_FALSE(Shown("NotEnoughGold"));
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Prefs::GetInt("DressRoomTop HatIsBuy"), 0);
  UIFurnitureInfo::instance->ButtonOk();
  EXPECT_EQ(Prefs::GetString("PlayerHat", "none"), "none");
  ASSERT_TRUE(Tap("NotUnlock/Close"));
  EXPECT_FALSE(Shown("NotUnlock"));
}

// The arrows wrap both ways over the category's items.
TEST_F(DressRoomTest, TheArrowsWrap) {
  StartIn(1, 0);
  ASSERT_TRUE(TapTab("Glasses"));
  EXPECT_EQ(Name(), "No Glasses");
  ASSERT_TRUE(TapCard("Left"));
  EXPECT_EQ(Name(), "Sunglasses");
  ASSERT_TRUE(TapCard("Right"));
  EXPECT_EQ(Name(), "No Glasses");
  EXPECT_EQ(UIFurnitureInfo::instance->CurrentTag(), 0);
}

// An unbought hat previewed, then another tab: the pet wears its chosen hat again before the
// other category opens; closing by choosing also ends a preview.
TEST_F(DressRoomTest, APreviewIsUndoneWhenAnotherTabIsPressed) {
  Prefs::SetString("PlayerHat", "Dress/Hat/Hat_2");
  Prefs::SetInt("DressRoomPropeller CapIsFirst", 1);
  Prefs::SetInt("DressRoomPropeller CapIsSelect", 1);
  Prefs::SetInt("DressRoomPropeller CapIsBuy", 1);
  Prefs::SetInt("DressRoomNo HatIsFirst", 1);
  StartIn(2, 0);
  EXPECT_EQ(Worn(true), "Hat_2");
  ASSERT_TRUE(TapTab("Hat"));
  EXPECT_EQ(Name(), "Propeller Cap");
  ASSERT_TRUE(TapCard("Right"));
  EXPECT_EQ(Name(), "Top Hat");
  EXPECT_EQ(Worn(true), "Hat_3");
  ASSERT_TRUE(TapTab("Glasses"));
  EXPECT_EQ(Worn(true), "Hat_2");
  EXPECT_EQ(Name(), "No Glasses");
  BrowseTo("Round Glasses");
  EXPECT_EQ(Worn(false), "Glasses_1");
  UIFurnitureInfo::instance->HideFurnitureInfo();
  EXPECT_EQ(Worn(false), "") << "closing puts back the chosen none";
}

// A bought breed respawns the model on the stand with the chosen hat kept and that breed's
// variant of it; the named breed hides the eye tab, and the default dog brings it back.
TEST_F(DressRoomTest, SwitchingBreedRespawnsTheModelWithTheHatKept) {
  Prefs::SetString("PlayerHat", "Dress/Hat/Hat_1");
  Prefs::SetInt("DressRoomParty HatIsFirst", 1);
  Prefs::SetInt("DressRoomParty HatIsSelect", 1);
  Prefs::SetInt("DressRoomNo HatIsFirst", 1);
  StartIn(2, 150);
  EXPECT_TRUE(Shown("FurnitureCollectionDressRoom/FunitureButton(Eye)"));
  engine::GameObject* before = Pet();
  ASSERT_TRUE(TapTab("Skin"));
  EXPECT_EQ(Name(), "Beige Skin");
  BrowseTo("Akita");
  h().Step();
  EXPECT_NE(Pet(), before) << "a new model for the previewed breed";
  EXPECT_EQ(Pet()->name.find("Akita"), 0u) << Pet()->name;
  ASSERT_TRUE(TapCard("ButtonBuy"));
  h().Step();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Prefs::GetString("PlayerSkinName"), "Akita");
  EXPECT_EQ(Prefs::GetString("PlayerSkin"), "Skin/Skin_13");
  EXPECT_EQ(Worn(true), "Hat_1");
  EXPECT_FALSE(Shown("FurnitureCollectionDressRoom/FunitureButton(Eye)"));
  ASSERT_TRUE(TapTab("Hat"));
  EXPECT_EQ(Name(), "Party Hat");
  BrowseTo("Propeller Cap");
  EXPECT_EQ(Worn(true), "Hat_2");
  EXPECT_EQ(Pet()->GetComponent<PlayerDressControl>()->AddHat, "_Akita");
  ASSERT_TRUE(TapTab("Skin"));
  BrowseTo("Beige Skin");
  EXPECT_EQ(Pet()->name.rfind("Dog", 0), 0u) << Pet()->name;
  EXPECT_TRUE(Shown("FurnitureCollectionDressRoom/FunitureButton(Eye)"));
  ASSERT_TRUE(TapCard("ButtonSelect"));
  EXPECT_EQ(Prefs::GetString("PlayerSkinName"), "Beige Skin");
}

// The default dog's eyes: a free colour is bought once unlocked and chosen at once on both eyes.
TEST_F(DressRoomTest, TheDefaultDogTakesTheChosenEyes) {
  StartIn(1, 0);
  ASSERT_TRUE(TapTab("Eye"));
  EXPECT_EQ(Name(), "Brown Eyes");
  BrowseTo("Dark Eyes");
  EXPECT_TRUE(CardShown("ButtonSelect")) << "free and unlocked: bought";
  ASSERT_TRUE(TapCard("ButtonSelect"));
  EXPECT_EQ(Prefs::GetString("PlayerEye"), "Eye/Eye_1");
  auto* dress = Pet()->GetComponent<PlayerDressControl>();
  for (auto& eye : dress->EyeMeshRender) EXPECT_EQ(eye->sharedMaterial(), engine::MaterialRegistry::Load("Eye/Eye_1"));
}

// Back loads the saved room; a saved id outside the rooms loads the living room.
TEST_F(DressRoomTest, BackGoesToTheSavedRoom) {
  struct Case {
    int id;
    const char* scene;
  } cases[] = {{4, "BathRoomScene"}, {2, "KitchenScene"}, {6, "IndoorScene"}, {0, "IndoorScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TearDown();
    SetUp();
    StartIn(1, 0);
    GameSaveManager::Instance()->SaveCurrentSceneId(c.id);
    if (auto* data = GameDataSpace::GameData::GetSingleton()) data->SetCurrentSceneId(c.id);
    ASSERT_TRUE(Tap("Back"));
    h().Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
  }
}

// An item's first start saves its preset (a preset is bought); later starts read the saved
// choice; a free item above the level stays unbought until the level is reached.
TEST_F(DressRoomTest, ItemFlagsFollowTheirFirstStartAndTheLevel) {
  FurnitureMetialData item;
  item.furniture_name = "Test Coat";
  item.furniture_is_slelect = true;
  item.furniture_price = 0;
  item.furniture_unlocklevel = 3;
  Prefs::SetInt("GameData_current_level", 2);
  item.Init(FurnitureData::FurnitureType::Skin);
  EXPECT_EQ(Prefs::GetInt("DressRoomTest CoatIsFirst"), 1);
  EXPECT_EQ(Prefs::GetInt("DressRoomTest CoatIsSelect"), 1);
  EXPECT_EQ(Prefs::GetInt("DressRoomTest CoatIsBuy"), 1) << "the preset counts as bought";
  EXPECT_FALSE(item.GetFurnitreIsUnlock());

  FurnitureMetialData later;
  later.furniture_name = "Free Coat";
  later.furniture_price = 0;
  later.furniture_unlocklevel = 3;
  later.SpecificInit();
  EXPECT_FALSE(later.GetFurnitreIsBuy());
  Prefs::SetInt("GameData_current_level", 3);
  later.SpecificInit();
  EXPECT_TRUE(later.GetFurnitreIsBuy());

  Prefs::SetInt("DressRoomTest CoatIsSelect", 0);
  item.furniture_is_slelect = true;
  item.SpecificInit();
  EXPECT_FALSE(item.furniture_is_slelect) << "the saved choice wins over the preset";
  item.furniture_material = "Skin/Skin_3";
  item.SetFurnitreState(item.Path());
  EXPECT_EQ(Prefs::GetString("PlayerSkin"), "Skin/Skin_3");
  EXPECT_EQ(Prefs::GetString("PlayerSkinName"), "Test Coat");
}

}  // namespace
}  // namespace dresstest
