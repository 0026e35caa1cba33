#include <algorithm>

#include "AdsManagerFixture.h"
#include "engine/core/Random.h"

using namespace engine;
using adsgame::AdsManagerTest;
using adsgame::EventProbe;
using adsgame::kInterstitial;

namespace {

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// ShowInterstitialAds, row by row of its outcome table with the coin flip scripted: what is
// shown, whether an interstitial is requested, and how the next scene loads: in the background
// after an interstitial's close or at once when nothing is ready, synchronously in the frame a
// video ends.
TEST_F(AdsManagerTest, ShowInterstitialAdsOutcomes) {
  enum class Shown { Interstitial, Video, Nothing };
  struct Row {
    int flip;
    bool interstitialReady, videoLoaded;
    Shown shown;
    bool requested;  // a request went out (a ready interstitial's guard refuses one)
  } rows[] = {
      {0, true, true, Shown::Interstitial, false},  {0, true, false, Shown::Interstitial, false},
      {0, false, true, Shown::Video, true},         {1, true, true, Shown::Video, false},
      {1, false, true, Shown::Video, true},         {1, true, false, Shown::Interstitial, false},
      {0, false, false, Shown::Nothing, true},      {1, false, false, Shown::Nothing, true},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << "flip " << r.flip << ", interstitial " << r.interstitialReady << ", video "
                                    << r.videoLoaded);
    Fresh();
    if (!r.interstitialReady) ads().ScriptLoad(kInterstitial, {AdScript::Load::Error, 0.0, "No fill"});
    if (!r.videoLoaded) video().ScriptLoad("defaultZone", {AdScript::Load::Error, 0.0, "No video"});
    ads().ScriptShow(kInterstitial, AdScript::Show::Complete);
    video().ScriptShow("defaultZone", AdScript::Show::Complete);
    StartRoom();
    ASSERT_EQ(M()->IsInterstitialReady(), r.interstitialReady);
    ASSERT_EQ(M()->IsVideoReady(), r.videoLoaded);
    int requests = Requests("interstitial");
    h().Log().Clear();

    Random::Script({r.flip == 0 ? 0.25 : 0.75});
    M()->ShowInterstitialAds("AdsNext");
    EXPECT_EQ(Requests("interstitial") - requests, r.requested ? 1 : 0);
    if (r.shown == Shown::Video && r.interstitialReady) {
      EXPECT_TRUE(h().Log().Contains("Interstitial Is Loading"));
    }
    EXPECT_EQ(video().Shows(), r.shown == Shown::Video ? std::vector<std::string>{"defaultZone"}
                                                       : std::vector<std::string>{});
    EXPECT_EQ(M()->SceneVideo, r.shown == Shown::Video);

    switch (r.shown) {
      case Shown::Interstitial:
        ASSERT_TRUE(StepUntilLogged("Interstitial ad closed."));
        EXPECT_NE(Active(), "AdsNext");  // the background load has only begun
        break;
      case Shown::Video:
        ASSERT_TRUE(StepUntilLogged("OnVideoShowComplete defaultZone"));
        EXPECT_EQ(Active(), "AdsNext");  // loaded in the frame the video ended
        break;
      case Shown::Nothing:
        h().Step();
        EXPECT_NE(Active(), "AdsNext");
        break;
    }
    EXPECT_TRUE(h().RunUntil([&] { return Active() == "AdsNext"; }, 0.1));
    EXPECT_EQ(Has(ads().Delivered(), "interstitial opened"), r.shown == Shown::Interstitial);
    EXPECT_FALSE(M()->SceneVideo);
    EXPECT_EQ(M()->InterstitialClosed.Count(), 0);
  }
}

// With both ready the flip decides: over many scene changes each is shown about half the time.
TEST_F(AdsManagerTest, BothReadySplitByTheFlip) {
  StartRoom();
  ads().SetDefaultShow(AdScript::Show::Complete);
  video().SetDefaultShow(AdScript::Show::Complete);
  SceneRegistry::Register("AdsBack", [] { GameObject::Create("Back"); });
  int videos = 0, interstitials = 0;
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(h().RunUntil([&] { return M()->IsInterstitialReady() && M()->IsVideoReady(); }, 1));
    size_t shows = video().Shows().size();
    const char* next = i % 2 ? "AdsNext" : "AdsBack";
    M()->ShowInterstitialAds(next);
    (video().Shows().size() > shows ? videos : interstitials)++;
    ASSERT_TRUE(h().RunUntil([&] { return Active() == next; }, 1));
    // A ready interstitial waits under the guard; each one shown is replaced at its close.
  }
  EXPECT_GT(videos, 15);
  EXPECT_GT(interstitials, 15);
}

// Inside the date window nothing is shown: the next scene starts loading in the background at
// once, and the interstitial request does nothing.
TEST_F(AdsManagerTest, SceneChangeInsideTheWindow) {
  StartRoom();
  h().Clock().SetLocal(2022, 12, 21, 18, 0, 0);
  int requests = Requests("interstitial");
  Random::Script({0.25});
  M()->ShowInterstitialAds("AdsNext");
  EXPECT_EQ(Requests("interstitial"), requests);
  EXPECT_TRUE(video().Shows().empty());
  EXPECT_EQ(AdPlaceholder::Showing(), nullptr);
  h().Step();
  EXPECT_NE(Active(), "AdsNext");
  EXPECT_TRUE(h().RunUntil([&] { return Active() == "AdsNext"; }, 0.1));
}

// A scene-change video that completes, is skipped, ends indeterminate or fails to show loads the
// scene in every case, in the frame it ends, and "defaultZone" is loaded again.
TEST_F(AdsManagerTest, SceneVideoEndings) {
  struct Case {
    AdScript::Show show;
    const char* end;
  } cases[] = {
      {AdScript::Show::Complete, "OnVideoShowComplete defaultZone: COMPLETED"},
      {AdScript::Show::CloseEarly, "OnVideoShowComplete defaultZone: SKIPPED"},
      {AdScript::Show::Indeterminate, "OnVideoShowComplete defaultZone: UNKNOWN"},
      {AdScript::Show::FailToShow, "OnVideoShowFailure defaultZone: [VIDEO_PLAYER_ERROR]"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.end);
    Fresh();
    StartRoom();
    video().ScriptShow("defaultZone", c.show);
    h().Log().Clear();
    M()->ShowSpecialVideo("AdsNext");
    EXPECT_TRUE(M()->SceneVideo);
    ASSERT_TRUE(StepUntilLogged(c.end));
    EXPECT_EQ(Active(), "AdsNext");
    EXPECT_FALSE(M()->SceneVideo);
    EXPECT_EQ(Loads("defaultZone"), 2);
    EXPECT_FALSE(M()->IsVideoAdLoaded);
    h().Step(3);
    EXPECT_TRUE(M()->IsVideoAdLoaded);
  }
}

// ShowSpecialVideo without a loaded video loads the scene at once; ShowVideoAd, a video not for
// a scene change, loads nothing when it ends.
TEST_F(AdsManagerTest, SpecialVideoNotReadyAndPlainVideo) {
  video().ScriptLoad("defaultZone", {AdScript::Load::Error, 0.0});
  StartRoom();
  M()->ShowSpecialVideo("AdsNext");
  EXPECT_FALSE(M()->SceneVideo);
  h().Step();
  EXPECT_EQ(Active(), "AdsNext");

  Fresh();
  StartRoom();
  video().ScriptShow("defaultZone", AdScript::Show::Complete);
  M()->ShowVideoAd();
  ASSERT_TRUE(StepUntilLogged("OnVideoShowComplete defaultZone"));
  h().Step(3);
  EXPECT_EQ(Active(), "AdsRoom");
  EXPECT_TRUE(M()->IsVideoAdLoaded);  // reloaded all the same
}

// A first-service interstitial that fails to show behind a scene change is reported as closed
// by the next frame update, so the scene change completes.
TEST_F(AdsManagerTest, FailedInterstitialStillChangesTheScene) {
  video().ScriptLoad("defaultZone", {AdScript::Load::Error, 0.0});
  ads().ScriptShow(kInterstitial, AdScript::Show::FailToShow);
  StartRoom();
  auto* probe = GameObject::Create("Probe")->AddComponent<EventProbe>();
  Object::DontDestroyOnLoad(probe->gameObject());
  M()->InterstitialClosed.Add(probe, &EventProbe::OnInterstitialClosed);
  h().Log().Clear();
  Random::Script({0.25});
  M()->ShowInterstitialAds("AdsNext");
  ASSERT_TRUE(StepUntilLogged("Interstitial ad failed to show with error: "));
  ASSERT_EQ(probe->frames.size(), 1u);
  EXPECT_EQ(probe->frames[0], Time::frameCount());
  EXPECT_TRUE(h().RunUntil([&] { return Active() == "AdsNext"; }, 0.1));
}

// While a scene change behind an advertisement is pending a second ShowInterstitialAds does
// nothing; the mark ends with the scene's activation. An empty scene name shows the
// advertisement and loads nothing.
TEST_F(AdsManagerTest, OneSceneChangeAtATime) {
  StartRoom();
  Random::Script({0.25, 0.25});
  M()->ShowInterstitialAds("AdsNext");
  ASSERT_NE(AdPlaceholder::Showing(), nullptr);  // waits for the player
  EXPECT_TRUE(M()->IsSceneChangePending);
  h().Log().Clear();
  M()->ShowInterstitialAds("AdsRoom");
  EXPECT_TRUE(h().Log().Contains("a scene change is already under way"));
  EXPECT_EQ(M()->NextSceneName, "AdsNext");
  EXPECT_EQ(M()->InterstitialClosed.Count(), 1);
  AdPlaceholder::Showing()->Close();
  ASSERT_TRUE(h().RunUntil([&] { return Active() == "AdsNext"; }, 0.5));
  EXPECT_FALSE(M()->IsSceneChangePending);
  h().Step(10);
  EXPECT_EQ(Active(), "AdsNext");

  ASSERT_TRUE(h().RunUntil([&] { return M()->IsInterstitialReady(); }, 1));
  ads().ScriptShow(kInterstitial, AdScript::Show::Complete);
  Random::Script({0.25});
  M()->ShowInterstitialAds("");
  EXPECT_FALSE(M()->IsSceneChangePending);
  ASSERT_TRUE(StepUntilLogged("Interstitial ad closed."));
  h().Step(5);
  EXPECT_EQ(Active(), "AdsNext");
  EXPECT_EQ(M()->InterstitialClosed.Count(), 0);

  ads().SetDefaultShow(AdScript::Show::Complete);
  video().SetDefaultShow(AdScript::Show::Complete);
  M()->ShowInterstitialAds("AdsRoom");
  EXPECT_TRUE(h().RunUntil([&] { return Active() == "AdsRoom"; }, 1));
}
