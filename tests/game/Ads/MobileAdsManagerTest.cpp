#include "AdsManagerFixture.h"
#include "Util/PlayerPrefsKey.h"
#include "engine/core/Random.h"
#include "engine/platform/headless/HeadlessPlatform.h"

using namespace engine;
using adsgame::AdsManagerTest;
using adsgame::EventProbe;

// Creation configures the first service (test devices, child-directed unspecified) and
// initialises both; the first service's completion is handed to the main loop, which then
// requests the top and bottom banners, the interstitial and the rewarded ad in that order; the
// second service loads the rewarded placement, then the non-rewarded one.
TEST_F(AdsManagerTest, CreationInitialisesBothServices) {
  h().Load("AdsRoom");
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(ads().configuration().testDeviceIds, (std::vector<std::string>{"SIMULATOR", "standin-test-device"}));
  EXPECT_EQ(ads().configuration().tagForChildDirectedTreatment, RequestConfiguration::ChildDirected::Unspecified);
  EXPECT_EQ(ads().initializeCalls(), 1);
  EXPECT_TRUE(h().Log().Contains("MobileAds Initialize"));
  ASSERT_TRUE(video().metaData("privacy"));
  EXPECT_EQ(video().metaData("privacy")->values.at("mode"), "app");
  EXPECT_EQ(video().accountId(), "standin-video-account");
  EXPECT_FALSE(video().testMode());

  ASSERT_TRUE(h().RunUntil([&] {
    auto d = ads().Delivered();
    return std::find(d.begin(), d.end(), "initialised") != d.end();
  }, 2));
  EXPECT_FALSE(M()->AdsInitComplete);  // the completion only handed its work over
  EXPECT_TRUE(ads().Requests().empty());
  h().Step();
  EXPECT_TRUE(M()->AdsInitComplete);
  std::vector<std::string> kinds, units;
  for (auto& r : ads().Requests()) {
    kinds.push_back(r.kind);
    units.push_back(r.unitId);
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"banner", "banner", "interstitial", "rewarded"}));
  EXPECT_EQ(units, (std::vector<std::string>{"standin-banner", "standin-banner", "standin-interstitial", "standin-rewarded"}));

  h().Step(20);
  EXPECT_EQ(video().Loads(), (std::vector<std::string>{"rewardedVideoZone", "defaultZone"}));
  EXPECT_TRUE(M()->IsVideoAdLoaded);
  EXPECT_TRUE(M()->IsRewardedVideoAdLoaded);
  EXPECT_TRUE(M()->IsInterstitialReady());
  EXPECT_TRUE(M()->IsRewardedAdReady());
  for (const char* line : {"Init Success", "LoadRewardedAd", "LoadNonRewardedAd", "Load Success: defaultZone",
                           "Load Success: rewardedVideoZone", "RequestBannerTop", "RequestBannerDown",
                           "RequestInterstitial", "RequestRewardedAd", "Interstitial ad loaded.", "Rewarded ad loaded.",
                           "HandleAdLoaded Top event received", "HandleAdLoaded Down event received"})
    EXPECT_TRUE(h().Log().Contains(line)) << line;
}

// A first service that calls back from its own thread still reaches the manager on the main
// loop, and everything loads.
TEST_F(AdsManagerTest, CallbacksFromAnotherThread) {
  ads().SetCallbackThread(true);
  StartRoom();
  EXPECT_GT(ads().CallbacksPostedFromOtherThreads(), 0);
  EXPECT_TRUE(M()->IsInterstitialReady());
  EXPECT_TRUE(M()->IsRewardedAdReady());
}

// A scene that brings a second manager: the copy removes its whole object at creation; the first
// keeps its advertisements, marks and subscribers, and nothing is initialised again.
TEST_F(AdsManagerTest, LaterCopyRemovesItself) {
  StartRoom();
  MobileAdsManager* first = M();
  auto ad = first->interstitial;
  first->ShowBannerAds(MobileAdsManager::UpperCenter);
  GameObject* keeper = GameObject::Create("Keeper");
  Object::DontDestroyOnLoad(keeper);
  auto* probe = keeper->AddComponent<EventProbe>();
  first->InterstitialClosed.Add(probe, &EventProbe::OnInterstitialClosed);

  h().Load("AdsRoom");  // the same scene again, with its own manager
  h().Step(3);
  EXPECT_EQ(Object::FindObjectsOfType<MobileAdsManager>().size(), 1u);
  EXPECT_EQ(M(), first);
  EXPECT_NE(GameObject::Find("Floor"), nullptr);
  EXPECT_EQ(first->interstitial, ad);
  EXPECT_TRUE(first->IsUpperBanner);
  EXPECT_EQ(first->InterstitialClosed.Count(), 1);
  EXPECT_EQ(ads().initializeCalls(), 1);
  EXPECT_EQ(video().initializeCalls(), 1);
}

// Closes are reported from the frame update: both flags set before one update raise the
// interstitial's event first, then the rewarded one, in that update; a subscriber that removes
// itself is not called again; with the flags clear nothing is raised.
TEST_F(AdsManagerTest, ClosedEventsFromTheFrameUpdate) {
  StartRoom();
  auto* probe = GameObject::Create("Probe")->AddComponent<EventProbe>();
  M()->RewardAdClosed.Add(probe, &EventProbe::OnRewardAdClosed);
  M()->InterstitialClosed.Add(probe, &EventProbe::OnInterstitialClosed);
  M()->RewardAdClosed.Add(probe, &EventProbe::OnceRewardAdClosed);
  M()->IsInterstitialClosed = true;
  M()->IsRewardAdClosed = true;
  h().Step();
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"interstitial", "reward", "once"}));
  EXPECT_EQ(probe->frames[0], probe->frames[2]);
  EXPECT_FALSE(M()->IsInterstitialClosed);
  EXPECT_FALSE(M()->IsRewardAdClosed);
  h().Step(3);
  EXPECT_EQ(probe->calls.size(), 3u);
  M()->IsRewardAdClosed = true;
  h().Step();
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"interstitial", "reward", "once", "reward"}));
}

// A request within 600 s of game time of the last one, while that one's interstitial waits, is
// refused with "Interstitial Is Loading"; one at 600 s goes ahead and destroys the waiting one
// first. The rewarded ad is guarded alike.
TEST_F(AdsManagerTest, RequestGuardOnGameTime) {
  StartRoom();
  auto waiting = M()->interstitial;
  auto waitingReward = M()->rewardedAd;
  ASSERT_TRUE(waiting && waiting->CanShow());
  float since = M()->beforeTime;
  int interstitials = Requests("interstitial"), rewardeds = Requests("rewarded");
  Time::SetTimeScale(30);  // half a minute of game time a frame
  while (Time::time() < since + 599.0) h().Step();
  ASSERT_LT(Time::time(), since + 600.0);
  h().Log().Clear();
  M()->RequestInterstitial();
  M()->RequestRewardedAd();
  EXPECT_TRUE(h().Log().Contains("Interstitial Is Loading"));
  EXPECT_TRUE(h().Log().Contains("RewardedAd Is Loading"));
  EXPECT_EQ(Requests("interstitial"), interstitials);
  EXPECT_EQ(Requests("rewarded"), rewardeds);
  EXPECT_TRUE(waiting->CanShow());

  while (Time::time() < since + 600.0) h().Step();
  h().Log().Clear();
  M()->RequestInterstitial();
  M()->RequestRewardedAd();
  EXPECT_TRUE(h().Log().Contains("RequestInterstitial"));
  EXPECT_TRUE(h().Log().Contains("RequestRewardedAd"));
  EXPECT_FALSE(h().Log().Contains("Is Loading"));
  EXPECT_EQ(Requests("interstitial"), interstitials + 1);
  EXPECT_EQ(Requests("rewarded"), rewardeds + 1);
  EXPECT_FALSE(waiting->CanShow());     // destroyed before the new request
  EXPECT_TRUE(waitingReward->CanShow());  // the rewarded ad is not destroyed first
  EXPECT_TRUE(M()->IsInterstitialLoading);
}

// From 19 to 24 December 2022 by the local clock every readiness test fails and ShowBannerAds
// sets no mark, while HideBannerAds still hides and clears; the days around it and the same days
// of another year allow advertising.
TEST_F(AdsManagerTest, DateWindow) {
  StartRoom();
  auto allow = [&] { h().Clock().SetLocal(2026, 12, 27, 12, 0, 0); };
  struct Case {
    int year, month, day, hour, minute, second;
    bool allowed;
  } cases[] = {
      {2022, 12, 18, 23, 59, 59, true}, {2022, 12, 19, 0, 0, 0, false}, {2022, 12, 20, 12, 0, 0, false},
      {2022, 12, 24, 23, 59, 59, false}, {2022, 12, 25, 0, 0, 0, true}, {2023, 12, 20, 12, 0, 0, true},
      {2021, 12, 22, 9, 0, 0, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    auto at = [&] { h().Clock().SetLocal(c.year, c.month, c.day, c.hour, c.minute, c.second); };
    at();
    EXPECT_EQ(M()->IsInterstitialReady(), c.allowed);
    EXPECT_EQ(M()->IsRewardedAdReady(), c.allowed);
    EXPECT_EQ(M()->IsVideoReady(), c.allowed);
    EXPECT_EQ(M()->IsRewardedVideoReady(), c.allowed);
    EXPECT_EQ(M()->IsCanShowReward(), c.allowed);
    M()->ShowBannerAds(MobileAdsManager::UpperCenter);
    EXPECT_EQ(M()->IsUpperBanner, c.allowed);

    allow();
    M()->ShowBannerAds(MobileAdsManager::UpperCenter);
    M()->ShowBannerAds(MobileAdsManager::LowerCenter);
    h().Step();
    EXPECT_EQ(ads().VisibleBanners().size(), 2u);
    at();
    M()->HideBannerAds();
    EXPECT_FALSE(M()->IsUpperBanner);
    EXPECT_FALSE(M()->IsLowerBanner);
    h().Step();
    EXPECT_TRUE(ads().VisibleBanners().empty());
  }
}

// Started inside the window, the first service initialises but nothing is requested, and the
// second service is not initialised in that run.
TEST_F(AdsManagerTest, StartedInsideTheWindow) {
  h().Clock().SetLocal(2022, 12, 20, 8, 0, 0);
  StartRoom();
  EXPECT_EQ(ads().initializeCalls(), 1);
  EXPECT_TRUE(M()->AdsInitComplete);
  EXPECT_TRUE(ads().Requests().empty());
  EXPECT_EQ(video().initializeCalls(), 0);
  h().Clock().SetLocal(2022, 12, 25, 8, 0, 0);
  h().Step(10);
  EXPECT_EQ(video().initializeCalls(), 0);
  EXPECT_FALSE(M()->IsVideoReady());
}

// A banner wanted before the first service is ready is requested and shown once it has loaded;
// the other banner stays hidden all along; hiding clears the mark and the strip.
TEST_F(AdsManagerTest, BannerWantedBeforeReady) {
  h().Load("AdsRoom");
  M()->ShowBannerAds(MobileAdsManager::UpperCenter);
  EXPECT_TRUE(M()->IsUpperBanner);
  EXPECT_FALSE(M()->bannerViewTop);
  for (int i = 0; i < 20; ++i) {
    h().Step();
    auto visible = ads().VisibleBanners();
    EXPECT_EQ(std::count(visible.begin(), visible.end(), BannerView::Position::Bottom), 0) << "frame " << i;
  }
  EXPECT_EQ(ads().VisibleBanners(), std::vector<BannerView::Position>{BannerView::Position::Top});
  M()->ShowBannerAds(MobileAdsManager::LowerCenter);
  h().Step();
  EXPECT_EQ(ads().VisibleBanners().size(), 2u);
  M()->ShowBannerAds(4);  // the middle anchor wants nothing
  M()->HideBannerAds();
  h().Step();
  EXPECT_TRUE(ads().VisibleBanners().empty());
  EXPECT_FALSE(M()->IsUpperBanner);
  EXPECT_FALSE(M()->IsLowerBanner);
  EXPECT_EQ(Requests("banner"), 2);  // shown and hidden, never made again
}

// Only the first top banner that loads passes its height to the layout, which raises the
// layout's seam once; a bottom banner, a failed top load and later top banners do not.
TEST_F(AdsManagerTest, FirstTopBannerSetsTheBannerHeight) {
  auto* layout = GameObject::Create("Layout");
  Object::DontDestroyOnLoad(layout);
  struct Counter : Behaviour {
    int raised = 0;
    float seen = 0;
    void Moved() {
      ++raised;
      seen = PlayerPrefsKey::BannerHeight;
    }
  };
  auto* counter = layout->AddComponent<Counter>();
  PlayerPrefsKey::BannerHeightChanged.Add(counter, &Counter::Moved);
  h().platform().SetScreen({960, 1600});
  ads().ScriptLoad(adsgame::kBanner, {AdScript::Load::Error, 0.0, "Banner no fill"});  // the top one
  StartRoom();
  EXPECT_TRUE(h().Log().Contains("Banner ad failed to load with error: Banner no fill"));
  EXPECT_TRUE(h().Log().Contains("HandleAdLoaded Down event received"));
  EXPECT_EQ(counter->raised, 0);
  EXPECT_FALSE(PlayerPrefsKey::AlreadySetBanner);
  EXPECT_FLOAT_EQ(PlayerPrefsKey::BannerHeight, 50);

  // The failed top banner stays; only a new one loads again.
  M()->DestroyBanner();
  M()->ShowBannerAds(MobileAdsManager::UpperCenter);
  h().Step(6);
  ASSERT_EQ(counter->raised, 1);
  EXPECT_TRUE(PlayerPrefsKey::AlreadySetBanner);
  float px = M()->bannerViewTop->GetHeightInPixels();
  EXPECT_FLOAT_EQ(PlayerPrefsKey::BannerHeight, 480.0f * px / 960.0f);
  EXPECT_FLOAT_EQ(counter->seen, PlayerPrefsKey::BannerHeight);

  h().platform().SetScreen({480, 800});
  M()->DestroyBanner();
  M()->ShowBannerAds(MobileAdsManager::UpperCenter);
  h().Step(6);
  EXPECT_EQ(counter->raised, 1);
  EXPECT_EQ(h().Log().Count("HandleAdLoaded Top event received"), 2);
  EXPECT_FLOAT_EQ(PlayerPrefsKey::BannerHeight, 480.0f * px / 960.0f);
}

// Every callback of a shown interstitial and rewarded ad is logged with its text.
TEST_F(AdsManagerTest, ShowCallbacksAreLogged) {
  StartRoom();
  ads().ScriptShow(adsgame::kInterstitial, AdScript::Show::ClickThenComplete);
  M()->ShowInterstitial();
  h().Step(6);
  for (const char* line : {"Interstitial ad opening.", "Interstitial ad recorded an impression.",
                           "Interstitial ad recorded a click.", "Interstitial ad closed.",
                           "Interstitial ad received a paid event. (currency: USD, value: 1000"})
    EXPECT_TRUE(h().Log().Contains(line)) << line;
  ads().ScriptShow(adsgame::kRewarded, AdScript::Show::ClickThenComplete);
  M()->ShowRewardedAd();
  h().Step(6);
  for (const char* line : {"Rewarded ad opening.", "Rewarded ad recorded an impression.",
                           "Rewarded ad recorded a click.", "Rewarded ad granted a reward: 1", "Rewarded ad closed.",
                           "Rewarded ad received a paid event. (currency: USD, value: 1000"})
    EXPECT_TRUE(h().Log().Contains(line)) << line;
  EXPECT_TRUE(M()->IsRewardFinished);
  // Each close asked for the next advertisement.
  EXPECT_EQ(Requests("interstitial"), 2);
  EXPECT_EQ(Requests("rewarded"), 2);
}

// Load failures: an interstitial's clears its loading mark, so the next chance to show one asks
// again; a rewarded ad's and a video placement's are not asked for again in that run.
TEST_F(AdsManagerTest, FailedLoads) {
  ads().ScriptLoad(adsgame::kInterstitial, {AdScript::Load::Error, 0.0, "No fill"});
  ads().ScriptLoad(adsgame::kRewarded, {AdScript::Load::Nothing, 0.0});
  video().ScriptLoad("defaultZone", {AdScript::Load::Error, 0.0, "No video"});
  StartRoom();
  EXPECT_TRUE(h().Log().Contains("Interstitial ad failed to load with error: No fill"));
  EXPECT_TRUE(h().Log().Contains("Rewarded ad failed to load."));
  EXPECT_TRUE(h().Log().Contains("Load Failed: [NO_FILL:defaultZone] No video"));
  EXPECT_FALSE(M()->IsInterstitialLoading);
  EXPECT_TRUE(M()->IsRewardAdLoading);
  EXPECT_FALSE(M()->IsVideoAdLoaded);

  M()->ShowInterstitial();
  EXPECT_EQ(Requests("interstitial"), 2);
  h().Log().Clear();
  M()->ShowRewardedAd();
  EXPECT_TRUE(h().Log().Contains("Rewarded ad is not ready yet"));
  h().Step(20);
  EXPECT_TRUE(M()->IsInterstitialReady());
  EXPECT_EQ(Requests("rewarded"), 1);
  EXPECT_EQ(Loads("defaultZone"), 1);
  EXPECT_FALSE(M()->IsVideoReady());
}

// An advertisement that fails to show is used up: it is reported as closed on the next frame
// update and the next one is requested, for the interstitial and the rewarded ad alike.
TEST_F(AdsManagerTest, FailedShowCountsAsClosed) {
  StartRoom();
  auto* probe = GameObject::Create("Probe")->AddComponent<EventProbe>();
  M()->InterstitialClosed.Add(probe, &EventProbe::OnInterstitialClosed);
  M()->RewardAdClosed.Add(probe, &EventProbe::OnRewardAdClosed);
  ads().ScriptShow(adsgame::kInterstitial, AdScript::Show::FailToShow);
  ads().ScriptShow(adsgame::kRewarded, AdScript::Show::FailToShow);
  h().Log().Clear();
  M()->ShowInterstitial();
  M()->ShowRewardedAd();
  ASSERT_TRUE(StepUntilLogged("Interstitial ad failed to show with error: The ad failed to show."));
  EXPECT_TRUE(h().Log().Contains("Rewarded ad failed to show with error: The ad failed to show."));
  // Logged at the start of the frame just run, raised by that frame's update.
  ASSERT_EQ(probe->calls, (std::vector<std::string>{"interstitial", "reward"}));
  EXPECT_EQ(probe->frames[0], Time::frameCount());
  EXPECT_FALSE(M()->IsRewardFinished);
  EXPECT_EQ(Requests("interstitial"), 2);
  EXPECT_EQ(Requests("rewarded"), 2);
  h().Step(5);
  EXPECT_TRUE(M()->IsInterstitialReady());
  EXPECT_TRUE(M()->IsRewardedAdReady());
}

// ReloadVideoAds reloads only the two placements it knows.
TEST_F(AdsManagerTest, ReloadVideoAds) {
  StartRoom();
  M()->ReloadVideoAds("otherZone");
  EXPECT_TRUE(M()->IsVideoAdLoaded);
  EXPECT_TRUE(M()->IsRewardedVideoAdLoaded);
  EXPECT_EQ(video().Loads().size(), 2u);
  M()->ReloadVideoAds("defaultZone");
  EXPECT_FALSE(M()->IsVideoAdLoaded);
  EXPECT_TRUE(M()->IsRewardedVideoAdLoaded);
  EXPECT_EQ(video().Loads().back(), "defaultZone");
  h().Step(4);
  EXPECT_TRUE(M()->IsVideoAdLoaded);
}

// A failed second-service initialisation is only logged: no placement is ever loaded in that
// run, and the first service works on.
TEST_F(AdsManagerTest, VideoServiceInitialisationFails) {
  video().ScriptInit({AdScript::Init::Fail, 0.0, "blocked"});
  StartRoom();
  EXPECT_TRUE(h().Log().Contains("Init Failed: [INTERNAL_ERROR]: blocked"));
  EXPECT_TRUE(video().Loads().empty());
  EXPECT_FALSE(M()->IsVideoReady());
  EXPECT_FALSE(M()->IsRewardedVideoReady());
  EXPECT_TRUE(M()->IsInterstitialReady());
  EXPECT_TRUE(M()->IsCanShowReward());
}
