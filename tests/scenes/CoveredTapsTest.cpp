// What covers the room takes the touches that land on it: the open food shop (its empty parts and
// its veil included), the kitchen bar's card, and every full-screen advertisement card with its
// dimmed backdrop. Only what they leave uncovered reaches the room and the HUD. Played on the real
// room scenes with taps at tables of points.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "Ads/MobileAdsManager.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/UIPanelDailyChallenges.h"
#include "UI/UIPanelEarnMoney.h"
#include "UI/UIPanelHowToPlay.h"
#include "UI/UIPanelLaw.h"
#include "UI/UIPanelfoodshop.h"
#include "UIManager/UIController.h"
#include "engine/ads/AdPart.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/ui/widgets/UIRoot.h"
#include "tests/scenes/FoodShopFixture.h"
#include "tests/scenes/HudFixture.h"

namespace foodshoptest {
namespace {

using engine::Vector2;

struct Point {
  const char* where;
  float x, y;  // layout units from the screen's centre
};

class CoveredTapsTest : public FoodShopTest {
 protected:
  void SetUp() override {
    FoodShopTest::SetUp();
    hudtest::AdsReadyAtOnce();
  }
  void Fresh() {
    TearDown();
    SetUp();
  }

  // A point of the 480-wide layout (from the screen's centre) in screen pixels.
  static Vector2 Layout(float x, float y) {
    const float k = static_cast<float>(engine::Screen::width()) / engine::UIRoot::kLayoutWidth;
    return {static_cast<float>(engine::Screen::width()) / 2 + x * k,
            static_cast<float>(engine::Screen::height()) / 2 + y * k};
  }
  Vector2 RoomButton(int id) { return *engine::testing::WidgetScreenPoint(h(), Hud() + std::to_string(id)); }
  static std::string Hud() { return "UI Root/HUD/Root/DownButtons/"; }

  // A tap at `p`: whether the room's handlers were told the finger lies on the interface while it
  // was down, and then a few frames for whatever the tap set off.
  bool TapIsOnInterface(Vector2 p) {
    h().Press(p);
    h().Step();
    const bool over = UIController::IsMouseOverUI();
    h().Release(p);
    h().Step(3);
    return over;
  }
  // Taps each point, then each room button from `firstRoom` to 5: every tap lies on the interface,
  // and the room, its saved id and what `stillOpen` tells stay as they were.
  void ExpectEveryTapTaken(std::span<const Point> points, int firstRoom, const std::function<bool()>& stillOpen) {
    const std::string room = Room();
    const int saved = SavedRoom();
    std::vector<Vector2> taps;
    for (const Point& p : points) taps.push_back(Layout(p.x, p.y));
    for (int id = firstRoom; id <= 5; ++id) taps.push_back(RoomButton(id));
    for (size_t i = 0; i < taps.size(); ++i) {
      SCOPED_TRACE(i < points.size() ? points[i].where : "a room button");
      EXPECT_TRUE(TapIsOnInterface(taps[i]));
      EXPECT_EQ(Room(), room);
      EXPECT_EQ(SavedRoom(), saved);
      EXPECT_TRUE(stillOpen());
    }
  }
  static std::string Room() { return engine::SceneManager::ActiveSceneName(); }
  static int SavedRoom() { return engine::Prefs::GetInt("GameData_current_scene_id", 0); }
};

// The open shop covers the whole screen: its cart, its card's empty corners, and the veil over the
// HUD's room buttons and doors take the tap; the room stays, the shop stays open and no
// advertisement opens.
TEST_F(CoveredTapsTest, TheOpenFoodShopTakesEveryTapOnIt) {
  for (const char* scene : {"KitchenScene", "IndoorScene"}) {
    SCOPED_TRACE(scene);
    Fresh();
    StartIn(scene, 5, 100);
    OpenShop();
    const Point points[] = {
        {"the cart", 0, -318},
        {"the card's bottom-right corner", 214, -340},
        {"the card's bottom-left", -214, -340},
        {"the card's top-right", 214, 292},
        {"the card's top-left", -214, 292},
        {"between the categories", 0, 60},
        {"the veil's bottom-right", 236, -396},
        {"the veil's top-left", -236, 396},
        {"the veil beside the card", -234, 0},
        {"the veil's top-right", 236, 396},
    };
    ExpectEveryTapTaken(points, 1, [] { return UIPanelfoodshop::is_on && !engine::AdPlaceholder::Showing(); });
    // Once the shop has closed, the room buttons are the player's again.
    UIPanelfoodshop::Hide();
    h().Step();
    const int other = scene == std::string("KitchenScene") ? 3 : 2;
    EXPECT_FALSE(TapIsOnInterface(Layout(0, 120)));
    h().Tap(RoomButton(other));
    h().Step(2);
    EXPECT_EQ(SavedRoom(), other);
  }
}

// The plain panels (earn coins, how to play, the legal text, the daily challenges) cover the room
// with their veil: a tap on their card's empty parts, on the veil or over a room button changes
// nothing behind them and leaves the panel open.
TEST_F(CoveredTapsTest, APlainPanelTakesEveryTapOnIt) {
  struct Panel {
    const char* name;
    std::function<void()> show;
    std::function<bool()> isOn;
  };
  const Panel panels[] = {
      {"EarnMoney", [] { UIPanelEarnMoney::Show(); }, [] { return bool(UIPanelEarnMoney::is_on); }},
      {"HowToPlay", [] { UIPanelHowToPlay::Show(); }, [] { return bool(UIPanelHowToPlay::is_on); }},
      {"Law", [] { UIPanelLaw::Show(); }, [] { return bool(UIPanelLaw::is_on); }},
      {"DailyChallenges", [] { UIPanelDailyChallenges::Show(); }, [] { return bool(UIPanelDailyChallenges::is_on); }},
  };
  const Point points[] = {
      {"the card's bottom-left corner", -196, -246}, {"the card's top-left corner", -196, 246},
      {"the card's bottom-right corner", 196, -246}, {"the veil above the card", 0, 330},
      {"the veil below the card", 120, -300},        {"the veil beside the card", 232, 0},
  };
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.name);
    Fresh();
    StartIn("IndoorScene", 5, 100);
    panel.show();
    h().Step();
    ASSERT_TRUE(panel.isOn());
    ExpectEveryTapTaken(points, 2, panel.isOn);
  }
}

// The kitchen bar's open carousel takes the taps on its card, the gaps between its slots included;
// the room beside it is the room's.
TEST_F(CoveredTapsTest, TheKitchenBarTakesTapsOnItsCardOnly) {
  StartIn("KitchenScene", 5, 100, "0_1+1,1_0+2,2_3+1");
  ASSERT_TRUE(engine::testing::TapWidget(h(), "UI Root/KitchenBar/Root/ToggleFood"));
  ASSERT_TRUE(PanelSceneKitchen::instance->panelFoodVisible());
  const std::string foods = Foods();
  struct Case {
    Point point;
    bool covered;
  };
  const Case cases[] = {
      {{"the card's top-left", -150, -185 + 78}, true}, {{"the card's bottom-right", 150, -185 - 78}, true},
      {{"between two slots", -40, -185 + 30}, true},    {{"beside the eat button", -80, -185 - 62}, true},
      {{"the room above the card", 0, 40}, false},      {{"the floor beside the card", 110, -40}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.where);
    EXPECT_EQ(TapIsOnInterface(Layout(c.point.x, c.point.y)), c.covered);
    EXPECT_EQ(Room(), "KitchenScene");
    EXPECT_EQ(Foods(), foods);
    EXPECT_TRUE(PanelSceneKitchen::instance->panelFoodVisible());
  }
  h().Tap(RoomButton(1));
  h().Step(2);
  EXPECT_EQ(SavedRoom(), 1);
}

// Each full-screen advertisement, shown over the living room: taps on its dimmed backdrop, over the
// room buttons, the HUD's doors and the room, change nothing and the card stays; once it is closed
// the room buttons work again.
TEST_F(CoveredTapsTest, AnAdvertisementTakesEveryTapOnItsBackdrop) {
  struct Format {
    const char* name;
    std::function<void(MobileAdsManager&)> show;
  };
  const Format formats[] = {
      {"interstitial", [](MobileAdsManager& m) { m.ShowInterstitial(); }},
      {"rewarded", [](MobileAdsManager& m) { m.ShowRewardedAd(); }},
      {"defaultZone video", [](MobileAdsManager& m) { m.ShowVideoAd(); }},
      {"rewardedVideoZone video", [](MobileAdsManager& m) { m.ShowRewardedVideo(); }},
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.name);
    Fresh();
    StartIn("IndoorScene", 5, 100);
    h().Step(30);
    f.show(*MobileAdsManager::Instance);
    ASSERT_TRUE(h().RunUntil([] { return engine::AdPlaceholder::Showing() != nullptr; }, 2));
    engine::AdPlaceholder* card = engine::AdPlaceholder::Showing();
    const std::string name = card->adName();

    std::vector<Vector2> taps{Layout(-232, 0), Layout(232, 300), Layout(-236, 396), Layout(236, -396), Layout(0, -300)};
    for (int id = 2; id <= 5; ++id) taps.push_back(RoomButton(id));
    for (const char* door : {"ButtonShop", "ButtonPlay", "ButtonGame"})
      if (auto p = engine::testing::WidgetScreenPoint(h(), Hud() + door)) taps.push_back(*p);
    for (Vector2 p : taps) {
      SCOPED_TRACE(::testing::Message() << "at " << p.x << ", " << p.y);
      EXPECT_TRUE(TapIsOnInterface(p));
      EXPECT_EQ(Room(), "IndoorScene");
      EXPECT_EQ(SavedRoom(), 1);
      ASSERT_NE(engine::AdPlaceholder::Showing(), nullptr);
      EXPECT_EQ(engine::AdPlaceholder::Showing()->adName(), name);
    }

    engine::AdPlaceholder::Showing()->Close();
    h().Step(3);
    ASSERT_EQ(engine::AdPlaceholder::Showing(), nullptr);
    h().Tap(RoomButton(3));
    h().Step(2);
    EXPECT_EQ(SavedRoom(), 3);
  }
}

}  // namespace
}  // namespace foodshoptest
