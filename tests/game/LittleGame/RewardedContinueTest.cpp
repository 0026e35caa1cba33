// The rewarded continue of a finished run: the video first, the first service's rewarded ad when
// no video is ready; the video resumes the run however it ends, the first service's ad only when
// its reward was earned, and nothing happens when neither is ready.

#include <gtest/gtest.h>

#include "LittleGame/RewardedContinue.h"
#include "LittleGameFrameFixture.h"
#include "engine/ads/AdPlaceholder.h"

using namespace engine;
using adsgame::kRewarded;
using framegame::FrameTest;
using Path = RewardedContinue::Path;

namespace {

// A finished run that counts its resumes.
class OverGame : public Behaviour {
 public:
  int resumed = 0;
  void RewardContinueGame() { ++resumed; }
};

class ContinueTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    SceneRegistry::Register("FrameOver", [] {
      MakeKeepers();
      content::MakeMobileAdsManager();
      GameObject* go = GameObject::Create("Over");
      auto* game = go->AddComponent<OverGame>();
      go->AddComponent<RewardedContinue>()->OnContinue(game, &OverGame::RewardContinueGame);
    });
  }
  void Open() {
    h().Load("FrameOver");
    h().Step(20);
  }
  OverGame& Game() { return *GameObject::Find("Over")->GetComponent<OverGame>(); }
  RewardedContinue& Offer() { return *GameObject::Find("Over")->GetComponent<RewardedContinue>(); }
  // Lets the advertisement end as scripted and the closes be reported.
  void Settle() {
    h().RunUntil([] { return AdPlaceholder::Showing() == nullptr && M()->RewardAdClosed.Count() == 0; }, 1);
    h().Step(5);
  }
  static MobileAdsManager* M() { return MobileAdsManager::Instance.get(); }
};

}  // namespace

TEST_F(ContinueTest, Table) {
  struct Case {
    const char* name;
    bool videoReady, adReady;
    AdScript::Show video, ad;
    Path path;
    int resumed;
  } cases[] = {
      {"video watched to the end", true, true, AdScript::Show::Complete, AdScript::Show::Complete, Path::Video, 1},
      {"video skipped", true, true, AdScript::Show::CloseEarly, AdScript::Show::Complete, Path::Video, 1},
      {"video ends indeterminate", true, false, AdScript::Show::Indeterminate, AdScript::Show::Complete, Path::Video,
       1},
      {"video fails to show", true, false, AdScript::Show::FailToShow, AdScript::Show::Complete, Path::Video, 1},
      {"first service, reward earned", false, true, AdScript::Show::Complete, AdScript::Show::Complete,
       Path::FirstService, 1},
      {"first service, closed early", false, true, AdScript::Show::Complete, AdScript::Show::CloseEarly,
       Path::FirstService, 0},
      {"first service fails to show", false, true, AdScript::Show::Complete, AdScript::Show::FailToShow,
       Path::FirstService, 0},
      {"neither ready", false, false, AdScript::Show::Complete, AdScript::Show::Complete, Path::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    if (!c.videoReady) video().ScriptLoad("rewardedVideoZone", {AdScript::Load::Error, 0.0, "No video"});
    if (!c.adReady) ads().ScriptLoad(kRewarded, {AdScript::Load::Error, 0.0, "No fill"});
    video().ScriptShow("rewardedVideoZone", c.video);
    ads().ScriptShow(kRewarded, c.ad);
    Open();
    ASSERT_EQ(M()->IsRewardedVideoReady(), c.videoReady);
    ASSERT_EQ(M()->IsRewardedAdReady(), c.adReady);
    const int videoLoads = Loads("rewardedVideoZone");

    EXPECT_EQ(Offer().ShowRewardedAd(), c.path);
    EXPECT_EQ(Game().resumed, 0) << "nothing resumes before the advertisement has ended";
    Settle();
    EXPECT_EQ(Game().resumed, c.resumed);
    EXPECT_EQ(M()->RewardAdClosed.Count(), 0);
    if (c.path == Path::Video) {
      EXPECT_EQ(Loads("rewardedVideoZone"), videoLoads + 1) << "the placement is loaded again";
      EXPECT_TRUE(M()->IsRewardedVideoReady());
    }
    if (c.path == Path::None) {
      EXPECT_EQ(AdPlaceholder::Showing(), nullptr);
    }
  }
}

// Without the advertising manager the offer does nothing.
TEST_F(ContinueTest, NoManager) {
  SceneRegistry::Register("FrameOverAlone", [] {
    GameObject* go = GameObject::Create("Over");
    auto* game = go->AddComponent<OverGame>();
    go->AddComponent<RewardedContinue>()->OnContinue(game, &OverGame::RewardContinueGame);
  });
  h().Load("FrameOverAlone");
  h().Step(5);
  EXPECT_EQ(Offer().ShowRewardedAd(), Path::None);
  h().Step(5);
  EXPECT_EQ(Game().resumed, 0);
}

// A video still playing when the game's scene goes resumes nothing and has its placement
// loaded again.
TEST_F(ContinueTest, GameGoneBeforeTheVideoEnds) {
  Open();
  const int videoLoads = Loads("rewardedVideoZone");
  ASSERT_EQ(Offer().ShowRewardedAd(), Path::Video);
  h().Load(LittleGameExit::kMenuScene);
  ASSERT_NE(AdPlaceholder::Showing(), nullptr);
  AdPlaceholder::Showing()->Close();
  h().Step(5);
  EXPECT_EQ(Loads("rewardedVideoZone"), videoLoads + 1);
}
