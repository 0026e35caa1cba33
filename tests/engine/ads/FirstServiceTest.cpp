#include <thread>

#include "AdsFixture.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/core/MainQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

using namespace engine;
using adstest::AdsTest;

// An interstitial loads after its latency of real time; the callback comes on a later frame.
TEST_F(AdsTest, LoadSettlesAfterItsLatency) {
  ads.ScriptLoad("inter", {AdScript::Load::Ad, 0.5});
  std::shared_ptr<InterstitialAd> got;
  bool answered = false;
  ads.LoadInterstitial("inter", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
    answered = true;
    got = ad;
    EXPECT_FALSE(error);
  });
  EXPECT_FALSE(answered);
  h.Advance(0.45);
  EXPECT_FALSE(answered);
  h.Advance(0.1);
  ASSERT_TRUE(answered);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->CanShow());
  ASSERT_EQ(ads.Requests().size(), 1u);
  EXPECT_EQ(ads.Requests()[0].kind, "interstitial");
  EXPECT_EQ(ads.Requests()[0].unitId, "inter");
}

// Per unit, loads follow their script in order (an error, neither an ad nor an error, then the
// default of an ad), each after its own latency.
TEST_F(AdsTest, LoadScriptRunsInOrder) {
  ads.ScriptLoad("rw", {AdScript::Load::Error, 0.2, "no fill here"});
  ads.ScriptLoad("rw", {AdScript::Load::Nothing, 0.0});
  std::vector<std::string> results;
  auto cb = [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
    results.push_back(ad ? "ad" : error ? "error: " + error->GetMessage() : "nothing");
  };
  for (int i = 0; i < 3; ++i) ads.LoadRewarded("rw", {}, cb);
  h.Step(2);
  EXPECT_EQ(results, std::vector<std::string>{"nothing"});
  h.Advance(0.25);
  EXPECT_EQ(results, (std::vector<std::string>{"nothing", "error: no fill here"}));
  h.Advance(1.0);
  EXPECT_EQ(results, (std::vector<std::string>{"nothing", "error: no fill here", "ad"}));
}

// A show that completes reports opened, impression, paid, then closed, never inside Show;
// the advertisement cannot be shown twice.
TEST_F(AdsTest, InterstitialCompletes) {
  auto ad = LoadNow<InterstitialAd>("inter");
  std::vector<std::string> events;
  adstest::Record(*ad, events);
  ads.ScriptShow("inter", AdScript::Show::Complete);
  ad->Show();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(AdPlaceholder::Showing());
  EXPECT_FALSE(ad->CanShow());
  h.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid USD", "closed"}));
  EXPECT_EQ(ads.Delivered(), (std::vector<std::string>{"interstitial loaded", "interstitial opened", "interstitial impression",
                                                       "interstitial paid", "interstitial closed"}));
  EXPECT_FALSE(AdPlaceholder::Showing());
  ad->Show();
  h.Step();
  EXPECT_EQ(events.back(), "failed: The ad has already been shown.");
}

// A scripted interstitial that fails to show reports its failure on the next frame, and
// nothing opens.
TEST_F(AdsTest, FailedShowIsReportedOnTheNextFrame) {
  auto ad = LoadNow<InterstitialAd>("inter");
  std::vector<std::string> events;
  adstest::Record(*ad, events);
  ads.ScriptShow("inter", AdScript::Show::FailToShow);
  long frame = Time::frameCount();
  long reportedAt = -1;
  ad->onFailedToShow = [&](const AdError&) { reportedAt = Time::frameCount(); };
  ad->Show();
  EXPECT_FALSE(AdPlaceholder::Showing());
  EXPECT_EQ(reportedAt, -1);
  h.Step();
  EXPECT_EQ(reportedAt, frame + 1);
  h.Step(5);
  EXPECT_TRUE(events.empty());  // no opened, no closed
}

// Rewarded shows: watched gives the reward before the close; scripted, the close can come
// first; closed early gives no reward; a click is reported before the end.
TEST_F(AdsTest, RewardedEndings) {
  struct Case {
    AdScript::Show show;
    std::vector<std::string> tail;
  } cases[] = {
      {AdScript::Show::Complete, {"reward 1", "closed"}},
      {AdScript::Show::CloseBeforeReward, {"closed", "reward 1"}},
      {AdScript::Show::CloseEarly, {"closed"}},
      {AdScript::Show::ClickThenComplete, {"clicked", "reward 1", "closed"}},
  };
  for (auto& c : cases) {
    auto ad = LoadNow<RewardedAd>("reward");
    std::vector<std::string> events;
    adstest::Record(*ad, events);
    ads.ScriptShow("reward", c.show);
    ad->Show([&events](const AdReward& r) { events.push_back("reward " + std::to_string(static_cast<int>(r.amount))); });
    h.Step(3);
    std::vector<std::string> expected{"opened", "impression", "paid USD"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(events, expected) << static_cast<int>(c.show);
  }
}

// Set to call back from its own thread, the service's callbacks still run on the main loop,
// at the start of the next frame.
TEST_F(AdsTest, CallbackFromAnotherThreadRunsOnTheMainLoop) {
  ads.SetCallbackThread(true);
  ads.ScriptLoad("inter", {AdScript::Load::Ad, 0.0});
  std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  long ranAt = -1;
  ads.LoadInterstitial("inter", {}, [&](std::shared_ptr<InterstitialAd>, std::optional<AdError>) {
    ranOn = std::this_thread::get_id();
    ranAt = Time::frameCount();
  });
  h.Step();  // the load settles after Update and posts from the service's thread
  EXPECT_EQ(ranAt, -1);
  EXPECT_EQ(ads.CallbacksPostedFromOtherThreads(), 1);
  long settledIn = Time::frameCount();
  h.Step();
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(ranAt, settledIn + 1);
}

// Initialisation completes on the main loop after its latency, or never when scripted silent;
// work handed to the main loop runs at the start of the next frame.
TEST_F(AdsTest, InitialisationAndHandOff) {
  ads.SetRequestConfiguration({{"SIMULATOR", "device-1"}, RequestConfiguration::ChildDirected::Unspecified});
  EXPECT_EQ(ads.configuration().testDeviceIds, (std::vector<std::string>{"SIMULATOR", "device-1"}));
  bool done = false, handed = false;
  ads.Initialize([&] {
    done = true;
    AdService::RunOnMainLoop([&] { handed = true; });
    EXPECT_FALSE(handed);
  });
  h.Advance(0.4);
  EXPECT_FALSE(done);
  ASSERT_TRUE(h.RunUntil([&] { return done; }, 0.2));
  EXPECT_FALSE(handed);
  h.Step();
  EXPECT_TRUE(handed);

  ads.ScriptInit({AdScript::Init::Silent});
  bool silent = false;
  ads.Initialize([&] { silent = true; });
  h.Advance(5);
  EXPECT_FALSE(silent);
  EXPECT_EQ(ads.initializeCalls(), 2);
}

// A destroyed advertisement calls nothing more, even for events already under way.
TEST_F(AdsTest, DestroyedAdCallsNothing) {
  auto ad = LoadNow<InterstitialAd>("inter");
  std::vector<std::string> events;
  adstest::Record(*ad, events);
  ads.ScriptShow("inter", AdScript::Show::Complete);
  ad->Show();
  ad->Destroy();
  h.Step(3);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->CanShow());
}
