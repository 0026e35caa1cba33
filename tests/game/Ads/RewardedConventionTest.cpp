#include <memory>

#include "Ads/VideoListenerRelay.h"
#include "AdsManagerFixture.h"
#include "Util/PlayerPrefsKey.h"
#include "engine/ads/VideoAdService.h"

using namespace engine;
using adsgame::AdsManagerTest;
using adsgame::kRewarded;

// A reward giver as the game's are written: the video path with itself as show listener
// (through a relay), or the first service's rewarded ad with RewardAdCall on the closed event.
class RewardGiver : public Behaviour, public VideoAdShowListener {
 public:
  int granted = 0;

  bool WatchVideo() {
    MobileAdsManager* m = MobileAdsManager::Instance.get();
    if (!m || !m->IsRewardedVideoReady()) return false;
    VideoAdService::Get().Show(PlayerPrefsKey::rewardedVideoZone, std::make_unique<VideoListenerRelay>(this));
    return true;
  }
  bool WatchAd() {
    MobileAdsManager* m = MobileAdsManager::Instance.get();
    if (!m || !m->IsRewardedAdReady()) return false;
    m->RewardAdClosed.Add(this, &RewardGiver::RewardAdCall);
    m->ShowRewardedAd();
    return true;
  }
  void RewardAdCall() {
    MobileAdsManager* m = MobileAdsManager::Instance.get();
    m->RewardAdClosed.Remove(this, &RewardGiver::RewardAdCall);
    if (m->IsRewardFinished) ++granted;
  }

  void OnVideoShowFailure(const std::string& placement, Error, const std::string&) override {
    MobileAdsManager::Instance->ReloadVideoAds(placement);
    ++granted;
  }
  void OnVideoShowStart(const std::string&) override {}
  void OnVideoShowClick(const std::string&) override {}
  void OnVideoShowComplete(const std::string& placement, CompletionState) override {
    MobileAdsManager::Instance->ReloadVideoAds(placement);
    ++granted;
  }
};

namespace {

class RewardedTest : public AdsManagerTest {
 protected:
  RewardGiver* giver = nullptr;
  void StartWithGiver() {
    SceneRegistry::Register("AdsGiver", [] {
      content::MakeMobileAdsManager();
      GameObject::Create("Giver")->AddComponent<RewardGiver>();
    });
    h().Load("AdsGiver");
    h().Step(20);
    giver = GameObject::Find("Giver")->GetComponent<RewardGiver>();
  }
};

}  // namespace

// First-service path: the reward is granted once when the reward came before the close was
// reported (in the normal order, or in the same frame after the close), and not at all when the
// ad was closed early or failed to show.
TEST_F(RewardedTest, FirstServicePath) {
  struct Case {
    AdScript::Show show;
    int granted;
  } cases[] = {
      {AdScript::Show::Complete, 1},
      {AdScript::Show::CloseBeforeReward, 1},
      {AdScript::Show::CloseEarly, 0},
      {AdScript::Show::FailToShow, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.show));
    Fresh();
    StartWithGiver();
    ads().ScriptShow(kRewarded, c.show);
    ASSERT_TRUE(giver->WatchAd());
    EXPECT_FALSE(M()->IsRewardFinished);
    ASSERT_TRUE(h().RunUntil([&] { return M()->RewardAdClosed.Count() == 0; }, 0.5));
    h().Step(5);
    EXPECT_EQ(giver->granted, c.granted);
  }
}

// A reward that arrives a frame update after the close was reported grants nothing: the giver
// has already been told and has let go.
TEST_F(RewardedTest, RewardAfterTheCloseGrantsNothing) {
  StartWithGiver();
  ASSERT_TRUE(giver->WatchAd());  // the card waits for the player
  ASSERT_NE(AdPlaceholder::Showing(), nullptr);
  M()->rewardedAd->onClosed();  // the service reports the close before the reward
  ASSERT_TRUE(h().RunUntil([&] { return M()->RewardAdClosed.Count() == 0; }, 0.5));
  EXPECT_EQ(giver->granted, 0);
  AdPlaceholder::Showing()->Watch();
  ASSERT_TRUE(StepUntilLogged("Rewarded ad granted a reward: 1"));
  h().Step(3);
  EXPECT_TRUE(M()->IsRewardFinished);
  EXPECT_EQ(giver->granted, 0);
}

// Video path: every ending grants, a failure to show included, and the rewarded placement is
// loaded again after each.
TEST_F(RewardedTest, VideoPathGrantsOnEveryEnding) {
  for (AdScript::Show show : {AdScript::Show::Complete, AdScript::Show::CloseEarly, AdScript::Show::Indeterminate,
                              AdScript::Show::FailToShow}) {
    SCOPED_TRACE(static_cast<int>(show));
    Fresh();
    StartWithGiver();
    video().ScriptShow("rewardedVideoZone", show);
    ASSERT_TRUE(giver->WatchVideo());
    ASSERT_TRUE(h().RunUntil([&] { return giver->granted > 0; }, 0.5));
    h().Step(5);
    EXPECT_EQ(giver->granted, 1);
    EXPECT_EQ(Loads("rewardedVideoZone"), 2);
    EXPECT_TRUE(M()->IsRewardedVideoReady());
  }
}

// Neither path ready: nothing is shown and nothing granted.
TEST_F(RewardedTest, NothingReady) {
  ads().ScriptLoad(kRewarded, {AdScript::Load::Error, 0.0});
  video().ScriptLoad("rewardedVideoZone", {AdScript::Load::Error, 0.0});
  StartWithGiver();
  EXPECT_FALSE(giver->WatchVideo());
  EXPECT_FALSE(giver->WatchAd());
  h().Step(5);
  EXPECT_EQ(giver->granted, 0);
  EXPECT_EQ(AdPlaceholder::Showing(), nullptr);
}

// A video whose giver's scene has gone by the time it ends still has its placement loaded again,
// and grants nothing to a giver that is no more.
TEST_F(RewardedTest, ListenerWhoseSceneHasGone) {
  StartWithGiver();
  ASSERT_TRUE(giver->WatchVideo());
  h().Load("AdsNext");
  ASSERT_NE(AdPlaceholder::Showing(), nullptr);
  AdPlaceholder::Showing()->Close();
  h().Step(5);
  EXPECT_EQ(Loads("rewardedVideoZone"), 2);
  EXPECT_TRUE(M()->IsRewardedVideoReady());
  EXPECT_EQ(video().ListenersHeld(), 0);
}
