// The panels' convention: Show and Hide reach the scene's instance and switch its root and open
// flag; a covering panel hides the top banner while open and gives the pacing a call when it
// closes; a scene change while a panel is open leaves nothing open.

#include <gtest/gtest.h>

#include "UI/CoveringPanel.h"
#include "Utilities/GamedataValue.h"
#include "tests/scenes/HudFixture.h"

using hudtest::HudTest;

namespace {

class CoverProbe : public CoveringPanel<CoverProbe> {
 public:
  int opened = 0, closed = 0;

 protected:
  void OnShow() override {
    ++opened;
    CoveringPanel<CoverProbe>::OnShow();
  }
  void OnHide() override {
    ++closed;
    CoveringPanel<CoverProbe>::OnHide();
  }
};

class StaticPanelTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    engine::SceneRegistry::Register("CoverRoom", [] {
      MakeNeedsKeepers();
      content::MakeMobileAdsManager();
      content::BuildHud(engine::UIFactory::Root(), hudtest::S::Scene_Indoor);
      engine::GameObject* holder = engine::GameObject::Create("Cover");
      auto* panel = holder->AddComponent<CoverProbe>();
      engine::GameObject* root = engine::GameObject::Create("Root", holder->transform());
      root->SetActive(false);
      panel->_game_obj = root;
    });
  }
};

}  // namespace

TEST_F(StaticPanelTest, ShowAndHideSwitchRootFlagAndBanner) {
  // Nothing to reach: nothing happens.
  CoverProbe::Show();
  EXPECT_FALSE(CoverProbe::is_on);

  engine::Prefs::SetInt("GameData_current_scene_id", 1);
  h().Load("CoverRoom");
  h().Step(40);
  ASSERT_TRUE(Ads().IsUpperBanner);
  const int count = GamedataValue::ads_show_count;

  CoverProbe::Show();
  EXPECT_TRUE(CoverProbe::is_on);
  EXPECT_TRUE(h().Find("Cover/Root")->activeSelf());
  EXPECT_EQ(CoverProbe::instance->opened, 1);
  EXPECT_FALSE(Ads().IsUpperBanner) << "the banner goes while a covering panel is open";

  CoverProbe::Hide();
  EXPECT_FALSE(CoverProbe::is_on);
  EXPECT_FALSE(h().Find("Cover/Root")->activeSelf());
  EXPECT_EQ(GamedataValue::ads_show_count, count + 1) << "closing is a pacing call";
  EXPECT_TRUE(Ads().IsUpperBanner);

  // Open while the scene goes: the next scene's panel starts closed.
  CoverProbe::Show();
  h().Load("CoverRoom");
  h().Step();
  EXPECT_FALSE(CoverProbe::is_on);
}
