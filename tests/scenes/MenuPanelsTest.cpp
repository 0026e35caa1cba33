// The shop menu, the player panel, the level-up popup and the settings in the rooms: what they
// show, the doors they open, what they hide while open, and what they save.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ads/MobileAdsManager.h"
#include "GameManager/AudioManager.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/UIHUD.h"
#include "UI/UIPanelDailyChallenges.h"
#include "UI/UIPanelEarnMoney.h"
#include "UI/UIPanelHowToPlay.h"
#include "UI/UIPanelLaw.h"
#include "UI/UIPanelLevel.h"
#include "UI/UIPanelSceneshop.h"
#include "UI/UIPanelSet.h"
#include "UI/UIPanelShopButton.h"
#include "UI/UIPanelUpgrade.h"
#include "UI/UIPanelfoodshop.h"
#include "Utilities/GamedataValue.h"
#include "content/ui/WidgetParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "tests/scenes/RoomPanelsFixture.h"

namespace panelstest {
namespace {

using engine::Prefs;

constexpr const char* kShop = "ShopMenu/Root/Buttons/";
constexpr const char* kCard = "LevelPanel/Root/Card/";
constexpr const char* kDoors = "LevelPanel/Root/Doors/";
constexpr const char* kSettings = "Settings/Root/Card/";

// In each room the shop menu names the room by its term and shows the coins; while it is open
// the room's own HUD buttons give way, and they come back when it closes.
TEST_F(RoomPanelsTest, TheShopMenuNamesTheRoomAndShowsTheCoins) {
  const struct {
    int room;
    const char* term;
    const char* name;
    const char* buttons;  // the room's own HUD group, where it has one
  } rooms[] = {{1, "indoor", "Living Room", "IndoorButtons"},
               {2, "kitchen", "Kitchen", nullptr},
               {3, "outdoor", "Garden", nullptr},
               {4, "bathroom", "Bathroom", nullptr},
               {5, "bedroom", "Bedroom", "BedroomButtons"}};
  for (const auto& r : rooms) {
    SCOPED_TRACE(r.term);
    Fresh();
    Prefs::SetInt("GameData_current_coin", 123);
    Enter(r.room);
    const std::string group = std::string("HUD/Root/DownButtons/") + (r.buttons ? r.buttons : "");
    if (r.buttons) {
      ASSERT_TRUE(UiShown(group));
    }

    ASSERT_TRUE(OpenShopMenu());
    EXPECT_TRUE(UIPanelShopButton::is_on);
    EXPECT_TRUE(UiShown("ShopMenu/Root"));
    EXPECT_EQ(UiTerm(std::string(kShop) + "Title"), r.term);
    EXPECT_EQ(UiText(std::string(kShop) + "Title"), r.name);
    EXPECT_EQ(UiText(std::string(kShop) + "Coins/LabelCoin"), "123");
    if (r.buttons) {
      EXPECT_FALSE(UiShown(group));
    }

    h().Advance(0.5);
    ASSERT_TRUE(UiTap(std::string(kShop) + "Close"));
    EXPECT_FALSE(UIPanelShopButton::is_on);
    EXPECT_FALSE(UiShown("ShopMenu/Root"));
    if (r.buttons) {
      EXPECT_TRUE(UiShown(group));
    }
  }
}

// The shop menu's buttons slide up from below the screen to their place and the backdrop fades
// up with them.
TEST_F(RoomPanelsTest, TheShopMenuSlidesIn) {
  Enter(1);
  ASSERT_TRUE(OpenShopMenu());
  engine::GameObject* buttons = Ui("ShopMenu/Root/Buttons");
  const UIPanelShopButton& menu = *UIPanelShopButton::instance;
  EXPECT_LT(buttons->transform()->localPosition().y, menu.pos2->localPosition().y);
  h().Advance(0.5);
  EXPECT_EQ(buttons->transform()->localPosition(), menu.pos2->localPosition());
  EXPECT_FLOAT_EQ(Ui("ShopMenu/Root/Backdrop")->GetComponent<engine::UISprite>()->alpha(),
                  content::widgets::kVeilAlpha);
}

// In the kitchen the feeding bar goes while the shop menu or the player panel is open and comes
// back when it closes; elsewhere the bar stays off.
TEST_F(RoomPanelsTest, TheMenusHideTheKitchenBarWhileOpen) {
  const struct {
    bool shop;
    std::string close;
  } menus[] = {{true, std::string(kShop) + "Close"}, {false, std::string(kDoors) + "Close"}};
  for (const auto& m : menus) {
    SCOPED_TRACE(m.shop ? "shop menu" : "player panel");
    auto open = [&] { return m.shop ? OpenShopMenu() : OpenPlayerPanel(); };
    Fresh();
    Enter(2);
    ASSERT_TRUE(UiShown("KitchenBar/Root"));
    ASSERT_TRUE(open());
    EXPECT_FALSE(UiShown("KitchenBar/Root"));
    h().Advance(0.5);
    ASSERT_TRUE(UiTap(m.close));
    EXPECT_TRUE(UiShown("KitchenBar/Root"));

    Fresh();
    Enter(1);
    ASSERT_FALSE(UiShown("KitchenBar"));
    ASSERT_TRUE(open());
    h().Advance(0.5);
    ASSERT_TRUE(UiTap(m.close));
    EXPECT_FALSE(UiShown("KitchenBar"));
  }
}

// The shop menu's doors close it: the food door opens the food shop, the earn-coins door the
// earn-coins panel and the furniture door the furniture shop, which hides the HUD while it is
// open (it brings the HUD back when it closes).
TEST_F(RoomPanelsTest, TheShopMenuDoors) {
  for (const char* door : {"ButtonFood", "ButtonCoin", "ButtonFurniture"}) {
    SCOPED_TRACE(door);
    Fresh();
    Enter(1);
    ASSERT_TRUE(OpenShopMenu());
    h().Advance(0.5);
    ASSERT_TRUE(UiTap(std::string(kShop) + door));
    EXPECT_FALSE(UIPanelShopButton::is_on);
    EXPECT_EQ(UIPanelfoodshop::is_on.get(), std::string(door) == "ButtonFood");
    EXPECT_EQ(UIPanelEarnMoney::is_on.get(), std::string(door) == "ButtonCoin");
    const bool furniture = std::string(door) == "ButtonFurniture";
    EXPECT_EQ(UIPanelSceneshop::is_on.get(), furniture);
    EXPECT_EQ(UiShown("HUD/Root"), !furniture);
    if (!furniture) {
      EXPECT_TRUE(UiShown("HUD/Root/DownButtons/IndoorButtons"));
    }
  }
}

// Each of the player panel's doors opens its panel; the help, legal and settings doors close
// the player panel, the daily-challenges door leaves it open underneath.
TEST_F(RoomPanelsTest, ThePlayerPanelDoors) {
  const struct {
    const char* door;
    bool staysOpen;
    std::function<bool()> opened;
  } doors[] = {{"ButtonDaily", true, [] { return UIPanelDailyChallenges::is_on.get(); }},
               {"ButtonHelp", false, [] { return UIPanelHowToPlay::is_on.get(); }},
               {"ButtonLaw", false, [] { return UIPanelLaw::is_on.get(); }},
               {"ButtonSet", false, [] { return UIPanelSet::is_on.get(); }}};
  for (const auto& d : doors) {
    SCOPED_TRACE(d.door);
    Fresh();
    Enter(1);
    ASSERT_TRUE(OpenPlayerPanel());
    h().Advance(0.5);
    ASSERT_TRUE(UiTap(std::string(kDoors) + d.door));
    EXPECT_TRUE(d.opened());
    EXPECT_EQ(UIPanelLevel::is_on.get(), d.staysOpen);
    EXPECT_EQ(UiShown("HUD/Root/DownButtons/IndoorButtons"), !d.staysOpen);
  }
}

// The player panel shows the level twice and the experience toward the next level.
TEST_F(RoomPanelsTest, ThePlayerPanelShowsLevelAndExperience) {
  Prefs::SetInt("GameData_current_level", 3);
  Prefs::SetFloat("GameData_current_exp", 18);
  Enter(1);
  ASSERT_TRUE(OpenPlayerPanel());
  EXPECT_EQ(UiText(std::string(kCard) + "LabelLevel"), "3");
  EXPECT_EQ(UiText(std::string(kCard) + "Level/Label"), "3");
  // Level 3 needs 45.
  EXPECT_FLOAT_EQ(UiFill(std::string(kCard) + "ExpFill"), 18.0f / 45);
}

// The name field saves what it holds when editing ends, the empty text and any letters included,
// and shows the saved name again after a restart.
TEST_F(RoomPanelsTest, TheNameFieldSavesAtTheEndOfEditing) {
  const std::string field = std::string(kCard) + "InputName";
  Enter(1);
  ASSERT_TRUE(OpenPlayerPanel());
  h().Advance(0.5);
  auto* input = Ui(field)->GetComponent<engine::UIInput>();
  ASSERT_EQ(input->value(), "Pemmo") << "the field shows the saved name (the first one by default)";
  ASSERT_TRUE(UiTap(field));
  for (int i = 0; i < 5; ++i) h().PressKey(engine::KeyCode::Backspace);
  h().Type("Rex");
  h().PressKey(engine::KeyCode::Return);
  EXPECT_EQ(SavedName(), "Rex");

  // Cleared and left with Escape.
  ASSERT_TRUE(UiTap(field));
  for (int i = 0; i < 3; ++i) h().PressKey(engine::KeyCode::Backspace);
  EXPECT_EQ(SavedName(), "Rex") << "nothing is saved while editing";
  h().PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(SavedName(), "");

  ASSERT_TRUE(engine::testing::TypeIntoInput(h(), kUi + field, "Bärli 🐾"));
  EXPECT_EQ(SavedName(), "Bärli 🐾");
  h().Restart();
  Enter(1);
  ASSERT_TRUE(OpenPlayerPanel());
  EXPECT_EQ(Ui(field)->GetComponent<engine::UIInput>()->value(), "Bärli 🐾");
  EXPECT_EQ(UiText(field + "/Label"), "Bärli 🐾");
}

// Feeding the pet across a level: the level-up popup opens with the new level, "+" and the
// coins paid for the level just completed, and the pet's name; it covers the banner until closed.
TEST_F(RoomPanelsTest, TheLevelUpPopupOpensOnTheFoodRoadsLevelUp) {
  Prefs::SetInt("GameData_current_level", 3);
  Prefs::SetFloat("GameData_current_exp", 44.5f);
  Prefs::SetInt("GameData_current_coin", 10);
  Prefs::SetString("GameData_PlayerName", "Rex");
  Prefs::SetInt(kNamedKey, 1);
  OpenKitchen("1_0+1", 50);
  ASSERT_FALSE(UIPanelUpgrade::is_on);
  EatMiddleAndLand();

  EXPECT_EQ(Prefs::GetInt("GameData_current_level", 0), 4);
  ASSERT_TRUE(UIPanelUpgrade::is_on);
  ASSERT_TRUE(UiShown("UpgradePopup/Root"));
  // The table pays 80 for leaving level 3.
  ASSERT_GT(GameSaveManager::Level_Reward.get().size(), 3u);
  EXPECT_EQ(GameSaveManager::Level_Reward.get()[3], 80);
  EXPECT_EQ(UiText("UpgradePopup/Root/Card/Coin/Label"), "+80");
  EXPECT_EQ(Prefs::GetInt("GameData_current_coin", 0), 90);
  EXPECT_EQ(UiText("UpgradePopup/Root/Card/Level/Label"), "4");
  EXPECT_EQ(UiText("UpgradePopup/Root/Card/Name"), "Rex");
  EXPECT_FALSE(MobileAdsManager::Instance->IsUpperBanner);

  const int pacing = GamedataValue::ads_show_count;
  ASSERT_TRUE(UiTap("UpgradePopup/Root/Card/ButtonClose"));
  EXPECT_FALSE(UIPanelUpgrade::is_on);
  EXPECT_FALSE(UiShown("UpgradePopup/Root"));
  EXPECT_EQ(GamedataValue::ads_show_count, pacing + 1);
}

// The settings' switches: each press turns its volume off or on at once and saves it; the
// toggles show the saved switches, and a restart keeps them.
TEST_F(RoomPanelsTest, TheSettingsSwitchMusicAndSoundAndSurviveARestart) {
  auto openSettings = [&] {
    ASSERT_TRUE(OpenPlayerPanel());
    h().Advance(0.5);
    ASSERT_TRUE(UiTap(std::string(kDoors) + "ButtonSet"));
    ASSERT_TRUE(UIPanelSet::is_on);
  };
  const std::string music = std::string(kSettings) + "Music/Toggle";
  const std::string sound = std::string(kSettings) + "Sound/Toggle";
  Enter(1);
  openSettings();
  EXPECT_TRUE(ToggleOn(music));
  EXPECT_TRUE(ToggleOn(sound));
  EXPECT_FLOAT_EQ(AudioManager::GetMusicVolume(), 1);

  ASSERT_TRUE(UiTap(music));
  EXPECT_FLOAT_EQ(AudioManager::GetMusicVolume(), 0);
  EXPECT_FLOAT_EQ(AudioManager::instance->musicSource->volume(), 0);
  EXPECT_FALSE(GameSaveManager::Instance()->GetIsMusic());
  EXPECT_FALSE(ToggleOn(music));
  EXPECT_FLOAT_EQ(AudioManager::GetSFXVolume(), 1) << "the music switch leaves the sound alone";
  ASSERT_TRUE(UiTap(sound));
  EXPECT_FLOAT_EQ(AudioManager::GetSFXVolume(), 0);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(GameSaveManager::Instance()->GetIsSound());
  EXPECT_FALSE(ToggleOn(sound));

  h().Restart();
  Enter(1);
  EXPECT_FLOAT_EQ(AudioManager::GetMusicVolume(), 0);
  EXPECT_FLOAT_EQ(AudioManager::GetSFXVolume(), 0);
  openSettings();
  EXPECT_FALSE(ToggleOn(music));
  EXPECT_FALSE(ToggleOn(sound));
  ASSERT_TRUE(UiTap(music));
  EXPECT_FLOAT_EQ(AudioManager::GetMusicVolume(), 1);
  EXPECT_TRUE(GameSaveManager::Instance()->GetIsMusic());
  EXPECT_TRUE(ToggleOn(music));
  ASSERT_TRUE(UiTap(std::string(kSettings) + "Close"));
  EXPECT_FALSE(UIPanelSet::is_on);
}

}  // namespace
}  // namespace panelstest
