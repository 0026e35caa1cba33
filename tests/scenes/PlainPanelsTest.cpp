// The room's plain panels: the help and earn-coins panels cover the room (the top banner goes
// while they are open; their close clicks, gives the pacing a call and brings the banner back);
// the legal-text and daily-challenges panels close without a sound and leave the banner alone.
// The earn-coins panel's play button leads to the little-game menu.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Ads/MobileAdsManager.h"
#include "GameManager/AudioManager.h"
#include "UI/UIPanelDailyChallenges.h"
#include "UI/UIPanelEarnMoney.h"
#include "UI/UIPanelHowToPlay.h"
#include "UI/UIPanelLaw.h"
#include "UI/UIPanelfoodshop.h"
#include "Utilities/GamedataValue.h"
#include "content/Content.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "game/GameFixture.h"

namespace {

using engine::AdScript;

class PlainPanelsTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Nothing for the pacing to show, so a close never puts an advertisement over the room.
    engine::StandInAdService::Get().ScriptInit({AdScript::Init::Complete, 0.0});
    engine::StandInAdService::Get().SetDefaultLoad({AdScript::Load::Error, 0.0});
    engine::StandInVideoAdService::Get().ScriptInit({AdScript::Init::Complete, 0.0});
    engine::StandInVideoAdService::Get().SetDefaultLoad({AdScript::Load::Error, 0.0});
    // The pet has been named: the living room's naming panel stays away.
    engine::Prefs::SetInt("GameData_Is_Load_Name", 1);
    ASSERT_TRUE(content::StartAt("IndoorScene"));
    h().Step();
    h().Advance(1);
  }
  static bool TopBanner() { return MobileAdsManager::Instance->IsUpperBanner; }
  static AudioManager& Audio() { return *AudioManager::instance; }
  // The click is sounding (the sound source is stopped before each close).
  static bool Clicking() {
    return Audio().soundSource->isPlaying() && Audio().soundSource->clip() == Audio().buttonClick;
  }
  bool Tap(const std::string& path) { return engine::testing::TapWidget(h(), "UI Root/" + path); }
};

}  // namespace

TEST_F(PlainPanelsTest, CoveringAndPlainCloses) {
  struct Case {
    const char* panel;
    std::function<void()> show;
    std::function<bool()> isOn;
    bool covering;
  } cases[] = {
      {"EarnMoney", [] { UIPanelEarnMoney::Show(); }, [] { return bool(UIPanelEarnMoney::is_on); }, true},
      {"HowToPlay", [] { UIPanelHowToPlay::Show(); }, [] { return bool(UIPanelHowToPlay::is_on); }, true},
      {"Law", [] { UIPanelLaw::Show(); }, [] { return bool(UIPanelLaw::is_on); }, false},
      {"DailyChallenges", [] { UIPanelDailyChallenges::Show(); }, [] { return bool(UIPanelDailyChallenges::is_on); },
       false},
  };
  ASSERT_TRUE(TopBanner());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    EXPECT_FALSE(c.isOn()) << "the panels start closed";
    c.show();
    h().Step();
    EXPECT_TRUE(c.isOn());
    EXPECT_TRUE(h().Find(std::string("UI Root/") + c.panel + "/Root")->activeSelf());
    EXPECT_EQ(TopBanner(), !c.covering);

    const int count = GamedataValue::ads_show_count;
    Audio().soundSource->Stop();
    ASSERT_TRUE(Tap(std::string(c.panel) + "/Root/Close"));
    EXPECT_FALSE(c.isOn());
    EXPECT_FALSE(h().Find(std::string("UI Root/") + c.panel + "/Root")->activeSelf());
    EXPECT_EQ(Clicking(), c.covering);
    EXPECT_EQ(GamedataValue::ads_show_count, count + (c.covering ? 1 : 0));
    EXPECT_TRUE(TopBanner());
  }
}

// The earn-coins panel's play button: the click, the covering close, the exit-time stamp, and
// the little-game menu.
TEST_F(PlainPanelsTest, EarnMoneyPlayOpensTheMenu) {
  engine::Prefs::SetString("GameData_ExitGameTime", "");
  UIPanelEarnMoney::Show();
  h().Step();
  const int count = GamedataValue::ads_show_count;
  ASSERT_TRUE(Tap("EarnMoney/Root/Play"));
  EXPECT_FALSE(UIPanelEarnMoney::is_on);
  EXPECT_EQ(GamedataValue::ads_show_count, count + 1);
  EXPECT_FALSE(engine::Prefs::GetString("GameData_ExitGameTime").empty());
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SelectLittleGameScene");
}

// The food shop's more button closes the shop and opens the earn-coins panel.
TEST_F(PlainPanelsTest, FoodShopMoreOpensEarnMoney) {
  UIPanelfoodshop::Show();
  h().Step();
  ASSERT_TRUE(Tap("FoodShop/Root/More"));
  EXPECT_FALSE(UIPanelfoodshop::is_on);
  EXPECT_TRUE(UIPanelEarnMoney::is_on);
  EXPECT_FALSE(TopBanner());
}
