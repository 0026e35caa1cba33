// The living room's ball offer: shown only while an advertisement is ready at the room's start,
// granting the ball ("HaveGetBall") once for a video however it ends or for an earned rewarded
// ad, and showing the ball for good after that.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ads/MobileAdsManager.h"
#include "UI/UIItem.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "tests/scenes/RoomPanelsFixture.h"

namespace panelstest {
namespace {

using engine::AdScript;

constexpr const char* kOffer = "BallOffer";
constexpr const char* kVideo = "rewardedVideoZone";
constexpr const char* kRewarded = "standin-rewarded";

class BallOfferTest : public RoomPanelsTest {
 protected:
  void SetUp() override {
    RoomPanelsTest::SetUp();
    ads().ScriptInit({AdScript::Init::Complete, 0.0});
    ads().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    video().ScriptInit({AdScript::Init::Complete, 0.0});
    video().SetDefaultLoad({AdScript::Load::Ad, 0.0});
  }
  // Only the rewarded video, only the first service's rewarded ad, or neither, loads.
  void OnlyReady(bool videoReady, bool adReady) {
    if (!videoReady) video().ScriptLoad(kVideo, {AdScript::Load::Nothing, 0.0});
    if (!adReady) ads().ScriptLoad(kRewarded, {AdScript::Load::Nothing, 0.0});
  }
  // The living room, entered a second time, once the advertisements have had time to load.
  void EnterWithAdsLoaded() {
    Enter(1);
    h().Advance(1);
    Reenter(1);
  }
  bool BallShown() {
    engine::GameObject* ball = h().Find("Ball");
    return ball && ball->activeInHierarchy();
  }
  static int Granted() { return engine::Prefs::GetInt(UIItem::kHaveGetBallKey, 0); }
  engine::StandInAdService& ads() { return engine::StandInAdService::Get(); }
  engine::StandInVideoAdService& video() { return engine::StandInVideoAdService::Get(); }
};

// The offer shows at the start only while a rewarded video or a rewarded ad is ready; the ball
// stays away until granted.
TEST_F(BallOfferTest, TheOfferShowsOnlyWhileAnAdvertisementIsReady) {
  const struct { bool video, ad; } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "video " << c.video << " ad " << c.ad);
    Fresh();
    OnlyReady(c.video, c.ad);
    Enter(1);
    EXPECT_FALSE(UiShown(kOffer)) << "nothing has loaded at the game's first room";
    h().Advance(1);
    Reenter(1);
    EXPECT_EQ(UiShown(kOffer), c.video || c.ad);
    EXPECT_FALSE(BallShown());
  }
}

// The video is tried first, and its end in any way, or its failure, grants the ball once: it
// shows, the offer goes, and both stay so at every later start.
TEST_F(BallOfferTest, AVideoGrantsTheBallHoweverItEnds) {
  for (AdScript::Show show : {AdScript::Show::Complete, AdScript::Show::CloseEarly, AdScript::Show::Indeterminate,
                              AdScript::Show::FailToShow}) {
    SCOPED_TRACE(static_cast<int>(show));
    Fresh();
    video().ScriptShow(kVideo, show);
    EnterWithAdsLoaded();
    ASSERT_TRUE(UiShown(kOffer));
    ASSERT_TRUE(UiTap(kOffer));
    ASSERT_TRUE(h().RunUntil([&] { return Granted() == 1; }, 5));
    EXPECT_EQ(video().Shows(), std::vector<std::string>{kVideo});
    EXPECT_TRUE(BallShown());
    EXPECT_FALSE(UiShown(kOffer));

    h().Restart();
    EnterWithAdsLoaded();
    EXPECT_TRUE(BallShown());
    EXPECT_FALSE(UiShown(kOffer));
  }
}

// Without a ready video the first service's rewarded ad is shown, and the ball comes only when
// its reward was earned; a closed-early ad leaves the offer.
TEST_F(BallOfferTest, TheRewardedAdGrantsOnlyWithTheReward) {
  for (AdScript::Show show : {AdScript::Show::Complete, AdScript::Show::CloseEarly}) {
    const bool earned = show == AdScript::Show::Complete;
    SCOPED_TRACE(earned ? "earned" : "closed early");
    Fresh();
    OnlyReady(false, true);
    ads().ScriptShow(kRewarded, show);
    EnterWithAdsLoaded();
    ASSERT_TRUE(UiShown(kOffer));
    ASSERT_TRUE(UiTap(kOffer));
    ASSERT_TRUE(h().RunUntil([&] { return MobileAdsManager::Instance->RewardAdClosed.Count() == 0; }, 10));
    h().Advance(1);
    EXPECT_EQ(Granted(), earned ? 1 : 0);
    EXPECT_EQ(BallShown(), earned);
    EXPECT_EQ(UiShown(kOffer), !earned);
    EXPECT_TRUE(video().Shows().empty());
  }
}

}  // namespace
}  // namespace panelstest
