// The gift box of the living room and the garden and the offer it opens: a rewarded
// advertisement, then four boxes that pay one of 30, 60, 50 and 200 coins once; the other
// amounts show 1 s after the pick and the panel closes 3 s after that. A room entered while no
// rewarded advertisement is ready keeps the box away for the visit. Also the living room's wall
// clock, which shows the device's local time, and the garden's sky, birds and stream.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Ads/AdsVedio.h"
#include "Ads/MobileAdsManager.h"
#include "Decoration/Bird.h"
#include "Util/SkyManager.h"
#include "Util/TouchGift.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/scenes/RoomPanelsFixture.h"

namespace panelstest {
namespace {

using engine::AdScript;

constexpr const char* kVideo = "rewardedVideoZone";
constexpr const char* kRewarded = "standin-rewarded";
constexpr int kLiving = 1, kGarden = 3;
const std::vector<std::string> kAmounts = {"200", "30", "50", "60"};  // sorted

class RoomPropsSceneTest : public RoomPanelsTest {
 protected:
  void SetUp() override {
    RoomPanelsTest::SetUp();
    engine::Prefs::SetInt("GuideDrag", 1);
    ads().ScriptInit({AdScript::Init::Complete, 0.0});
    ads().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    video().ScriptInit({AdScript::Init::Complete, 0.0});
    video().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    video().SetDefaultShow(AdScript::Show::Complete);
    ads().SetDefaultShow(AdScript::Show::Complete);
  }
  // Only the rewarded video, only the first service's rewarded ad, or neither, ever loads.
  void OnlyReady(bool videoReady, bool adReady) {
    if (!videoReady) video().SetDefaultLoad({AdScript::Load::Nothing, 0.0});
    if (!adReady) ads().ScriptLoad(kRewarded, {AdScript::Load::Nothing, 0.0});
  }
  // The room, entered a second time, once the advertisements have had time to load.
  void EnterWithAdsLoaded(int room) {
    engine::Prefs::SetInt("GuideDrag", 1);
    Enter(room);
    h().Advance(1);
    Reenter(room);
  }

  TouchGift* Gift() { return TouchGift::instace.get(); }
  bool BoxShown() {
    engine::GameObject* box = h().Find("GiftBox/Box");
    return box && box->activeInHierarchy();
  }
  // A finger on the gift box, where the player sees it.
  void TapGift() {
    h().Tap(ScreenOf(Gift()->transform()->position() + engine::Vector3(0, 0.5f, 0)));
    h().Step();
  }
  // The gift panel, open after a watched video.
  void OpenGifts() {
    TapGift();
    ASSERT_TRUE(UiShown("GiftOffer/Offer"));
    ASSERT_TRUE(UiTap("GiftOffer/Offer/Watch"));
    ASSERT_TRUE(h().RunUntil([&] { return UiShown("GiftOffer/Gifts"); }, 5));
  }
  std::string Amount(int box) { return UiText("GiftOffer/Gifts/" + std::to_string(box) + "/Reveal/Amount"); }
  bool Revealed(int box) { return UiShown("GiftOffer/Gifts/" + std::to_string(box) + "/Reveal"); }
  std::vector<std::string> Dealt() {
    std::vector<std::string> dealt;
    for (int b = 1; b <= 4; ++b) dealt.push_back(Amount(b));
    std::sort(dealt.begin(), dealt.end());
    return dealt;
  }
  bool TopBanner() {
    const auto shown = ads().VisibleBanners();
    return std::find(shown.begin(), shown.end(), engine::BannerView::Position::Top) != shown.end();
  }
  static int Coins() { return GameSaveManager::Instance()->getCurrentCoin(); }
  engine::StandInAdService& ads() { return engine::StandInAdService::Get(); }
  engine::StandInVideoAdService& video() { return engine::StandInVideoAdService::Get(); }
};

// Both rooms that hold the box show it only while a rewarded advertisement of either kind was
// ready at the room's start; without one it stays hidden and untappable for the whole visit,
// even once an advertisement has loaded.
TEST_F(RoomPropsSceneTest, TheBoxShowsOnlyWhileAnAdvertisementIsReady) {
  for (int room : {kLiving, kGarden}) {
    const struct { bool video, ad; } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "room " << room << " video " << c.video << " ad " << c.ad);
      Fresh();
      OnlyReady(c.video, c.ad);
      EnterWithAdsLoaded(room);
      ASSERT_TRUE(Gift());
      EXPECT_EQ(BoxShown(), c.video || c.ad);
      EXPECT_EQ(Gift()->Col->enabled(), c.video || c.ad);
    }
  }
  // The game's first room: nothing has loaded yet, and the box stays away while the ads load.
  Fresh();
  Enter(kGarden);
  EXPECT_FALSE(BoxShown());
  h().Advance(3);
  ASSERT_TRUE(MobileAdsManager::Instance->IsRewardedVideoReady());
  EXPECT_FALSE(BoxShown());
  TapGift();
  EXPECT_FALSE(UiShown("GiftOffer/Offer"));
}

// A tap on the box offers a video; the video, however it ends, opens the four boxes with the
// four amounts hidden and the top banner away. The pick pays its amount once and shows it with
// a "+"; the others appear 1 s later, and the panel closes 3 s after that, with the banner back
// and the box's cycle started over.
TEST_F(RoomPropsSceneTest, TheVideoOpensTheBoxesAndThePickPaysOnce) {
  for (AdScript::Show show : {AdScript::Show::Complete, AdScript::Show::CloseEarly, AdScript::Show::FailToShow}) {
    SCOPED_TRACE(static_cast<int>(show));
    Fresh();
    OnlyReady(true, false);
    video().ScriptShow(kVideo, show);
    EnterWithAdsLoaded(kGarden);
    ASSERT_TRUE(BoxShown());
    ASSERT_TRUE(TopBanner());
    OpenGifts();
    EXPECT_FALSE(UiShown("GiftOffer/Offer"));
    EXPECT_EQ(video().Shows(), std::vector<std::string>{kVideo});
    EXPECT_EQ(Dealt(), kAmounts);
    for (int b = 1; b <= 4; ++b) EXPECT_FALSE(Revealed(b));
    EXPECT_TRUE(UiShown("GiftOffer/Gifts/Hint"));
    h().Step();
    EXPECT_FALSE(TopBanner());

    const int before = Coins();
    const std::string won = Amount(3);
    ASSERT_TRUE(UiTap("GiftOffer/Gifts/3"));
    EXPECT_EQ(Coins(), before + std::stoi(won));
    EXPECT_EQ(Amount(3), "+" + won);
    EXPECT_TRUE(Revealed(3));
    EXPECT_FALSE(UiShown("GiftOffer/Gifts/Hint"));
    for (int b : {1, 2, 4}) EXPECT_FALSE(Revealed(b));
    h().Advance(0.9);
    for (int b : {1, 2, 4}) EXPECT_FALSE(Revealed(b));
    h().Advance(0.2);
    for (int b : {1, 2, 4}) EXPECT_TRUE(Revealed(b));
    h().Advance(2.7);
    EXPECT_TRUE(UiShown("GiftOffer/Gifts"));
    h().Advance(0.3);
    EXPECT_FALSE(UiShown("GiftOffer/Gifts"));
    EXPECT_EQ(Coins(), before + std::stoi(won));
    EXPECT_GT(Gift()->transform()->position().y, 0.5f) << "the box comes in again";
    h().Step();
    EXPECT_TRUE(TopBanner());
  }
}

// After the pick a second tap on any box closes the panel at once and pays nothing; the waits of
// that pick do not close the offer when it is opened again.
TEST_F(RoomPropsSceneTest, ASecondTapClosesAtOnceAndPaysNothing) {
  OnlyReady(true, false);
  EnterWithAdsLoaded(kGarden);
  OpenGifts();
  const int before = Coins();
  ASSERT_TRUE(UiTap("GiftOffer/Gifts/1"));
  const int paid = Coins();
  EXPECT_GT(paid, before);
  ASSERT_TRUE(UiTap("GiftOffer/Gifts/2"));
  EXPECT_FALSE(UiShown("GiftOffer/Gifts"));
  EXPECT_EQ(Coins(), paid);

  h().Advance(1.5);  // the video has loaded again
  OpenGifts();
  h().Advance(5);
  EXPECT_TRUE(UiShown("GiftOffer/Gifts")) << "still waiting for a pick";
  EXPECT_EQ(Coins(), paid);
  for (int b = 1; b <= 4; ++b) EXPECT_FALSE(Revealed(b));
}

// The first service's rewarded ad opens the boxes only when its reward was earned; closed early
// it leaves the offer open.
TEST_F(RoomPropsSceneTest, TheRewardedAdOpensTheBoxesOnlyWithTheReward) {
  for (AdScript::Show show : {AdScript::Show::Complete, AdScript::Show::CloseEarly}) {
    const bool earned = show == AdScript::Show::Complete;
    SCOPED_TRACE(earned ? "earned" : "closed early");
    Fresh();
    OnlyReady(false, true);
    ads().ScriptShow(kRewarded, show);
    EnterWithAdsLoaded(kLiving);
    ASSERT_TRUE(BoxShown());
    // The living room's box stands left of the first view: the player pans to it.
    Gift()->transform()->SetPosition(engine::Vector3(-4.5f, 0, -4));
    TapGift();
    ASSERT_TRUE(UiShown("GiftOffer/Offer"));
    ASSERT_TRUE(UiTap("GiftOffer/Offer/Watch"));
    ASSERT_TRUE(h().RunUntil([&] { return MobileAdsManager::Instance->RewardAdClosed.Count() == 0; }, 10));
    h().Advance(0.5);
    EXPECT_EQ(UiShown("GiftOffer/Gifts"), earned);
    EXPECT_EQ(UiShown("GiftOffer/Offer"), !earned);
    EXPECT_TRUE(video().Shows().empty());
  }
}

// Over many openings every box gets each amount about a quarter of the time, and the four are
// always all dealt.
TEST_F(RoomPropsSceneTest, EveryBoxGetsEveryAmount) {
  EnterWithAdsLoaded(kGarden);
  AdsVedio* offer = AdsVedio::instace.get();
  ASSERT_TRUE(offer);
  std::map<std::string, int> counts[4];
  constexpr int kOpenings = 800;
  for (int i = 0; i < kOpenings; ++i) {
    offer->Show2();
    ASSERT_EQ(Dealt(), kAmounts);
    for (int b = 0; b < 4; ++b) ++counts[b][Amount(b + 1)];
  }
  for (int b = 0; b < 4; ++b)
    for (const std::string& a : kAmounts) {
      EXPECT_GT(counts[b][a], kOpenings / 4 - 80) << "box " << b + 1 << " amount " << a;
      EXPECT_LT(counts[b][a], kOpenings / 4 + 80) << "box " << b + 1 << " amount " << a;
    }
}

// The box shakes from the 5th second of every 10-second cycle and is back at its scene rotation
// when the cycle starts over.
TEST_F(RoomPropsSceneTest, TheBoxShakesFromTheFifthSecondOfEachCycle) {
  EnterWithAdsLoaded(kGarden);
  engine::Transform* box = h().Find("GiftBox/Box")->transform();
  const float rest = box->localEulerAngles().z;
  Gift()->ResetPosition();
  auto shaking = [&] { return std::fabs(engine::Mathf::DeltaAngle(box->localEulerAngles().z, rest)) > 0.5f; };
  h().Advance(4.8);
  EXPECT_FALSE(shaking());
  bool shook = false;
  for (int i = 0; i < 60; ++i) {
    h().Step();
    shook = shook || shaking();
  }
  EXPECT_TRUE(shook);
  Gift()->ResetPosition();
  EXPECT_FALSE(shaking());
  h().Advance(4.5);
  EXPECT_FALSE(shaking());
}

// The living room's clock shows the local time once a second has passed: at 14:30:45 the hour
// hand points at 2 o'clock exactly, the minute hand straight down and the second hand at 9.
TEST_F(RoomPropsSceneTest, TheClockShowsTheLocalTime) {
  h().Clock().SetLocal(2026, 5, 1, 14, 30, 45);
  Enter(kLiving);
  h().Advance(1.1);
  // Where a hand points on the dial as the player faces it: +x right, +y up.
  auto points = [&](const char* hand) { return h().Find(std::string("WallClock/") + hand)->transform()->forward(); };
  const float s60 = std::sqrt(3.0f) / 2;
  const struct {
    const char* hand;
    engine::Vector3 dir;
  } hands[] = {{"Hour", {s60, 0.5f, 0}}, {"Minute", {0, -1, 0}}, {"Second", {-1, 0, 0}}};
  for (const auto& c : hands) {
    SCOPED_TRACE(c.hand);
    const engine::Vector3 d = points(c.hand);
    EXPECT_NEAR(d.x, c.dir.x, 1e-3);
    EXPECT_NEAR(d.y, c.dir.y, 1e-3);
    EXPECT_NEAR(d.z, c.dir.z, 1e-3);
  }
  // The hour hand moves only on the hour.
  h().Clock().SetLocal(2026, 5, 1, 14, 59, 59);
  h().Advance(1.1);
  EXPECT_NEAR(points("Hour").x, s60, 1e-3);
  h().Clock().SetLocal(2026, 5, 1, 15, 0, 0);
  h().Advance(1.1);
  EXPECT_NEAR(points("Hour").x, 1, 1e-3);
}

// The garden lives: the sky turns a little every frame, the stream's ripples flow, and a flock of
// five birds circles above the trees, each picking its flights among three.
TEST_F(RoomPropsSceneTest, TheGardenSkyBirdsAndStreamMove) {
  engine::LogCapture log;
  Enter(kGarden);
  auto sky = engine::RenderSettings::skybox();
  ASSERT_TRUE(sky);
  auto stream = h().Find("Stream")->GetComponent<engine::MeshRenderer>()->material();
  engine::Transform* swarm = h().Find("Birds/Swarm")->transform();
  int birds = 0;
  for (int i = 0; i < swarm->childCount(); ++i)
    if (swarm->GetChild(i)->GetComponent<Bird>() && swarm->GetChild(i)->gameObject()->activeInHierarchy()) ++birds;
  EXPECT_EQ(birds, 5);
  const float turned = sky->GetFloat("_Rotation");
  const float flowed = stream->mainTextureOffset().x;
  const engine::Vector3 flying = swarm->position();
  h().Advance(2);
  EXPECT_GT(sky->GetFloat("_Rotation"), turned);
  EXPECT_GT(stream->mainTextureOffset().x, flowed);
  EXPECT_GT(engine::Magnitude(swarm->position() - flying), 1.0f) << "the flock circles";
  h().Advance(6);
  EXPECT_TRUE(log.Contains("Bird anim: "));
  for (int i = 0; i < swarm->childCount(); ++i) {
    const int variant = swarm->GetChild(i)->GetComponent<engine::Animator>()->GetInteger("AnimNum");
    EXPECT_GE(variant, 0);
    EXPECT_LE(variant, 2);
  }
}

}  // namespace
}  // namespace panelstest
