// The way out of every little game: the first exit request of a scene load is served, by the
// advertisement when the manager exists and the game's rule allows, directly otherwise; the
// game's unpaid coins are paid once, by its pay rule; every later request does nothing.

#include <gtest/gtest.h>

#include "LittleGame/LittleGameData.h"
#include "LittleGameFrameFixture.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/time/Time.h"

using namespace engine;
using framegame::FrameTest;
using framegame::MiniGame;
using framegame::Rules;
using Ads = LittleGameExit::AdsRule;
using Pay = LittleGameExit::PayRule;
using Way = LittleGameExit::Way;

namespace {

const char* Name(Way w) {
  switch (w) {
    case Way::Ignored: return "ignored";
    case Way::Advertisement: return "advertisement";
    case Way::Direct: return "direct";
  }
  return "?";
}

}  // namespace

// The table: the kinds of game × manager present or absent × which exit is asked first, then
// both exits asked again in the same load. The coins are paid exactly once where the rule pays
// that way, and the game always reaches the menu.
TEST_F(FrameTest, ExitTable) {
  struct Kind {
    const char* game;
    Rules rules;
  } kinds[] = {
      {"guitar, math, memory", {Ads::OncePerLoad, Pay::Never}},
      {"2048, piano, draw lines", {Ads::OncePerLoad, Pay::BothWays}},
      {"jump", {Ads::OncePerLoad, Pay::DirectOnly}},
      {"breakout", {Ads::Breakout, Pay::Never}},
      {"car", {Ads::Car, Pay::BothWays}},
  };
  for (const Kind& kind : kinds) {
    for (bool withAds : {true, false}) {
      for (bool backFirst : {true, false}) {
        SCOPED_TRACE(::testing::Message() << kind.game << (withAds ? ", manager" : ", no manager")
                                          << (backFirst ? ", exit with advertisement" : ", direct exit"));
        Fresh();
        OpenGame(kind.rules, withAds);
        const int before = Coins();
        MiniGame* game = Game();
        EXPECT_TRUE(game->exit.is_ads_show());

        const Way first = backFirst ? game->BackTOSelectGameScene() : game->ExitLittleGame();
        const Way expected = backFirst && withAds ? Way::Advertisement : Way::Direct;
        EXPECT_STREQ(Name(first), Name(expected));
        EXPECT_TRUE(game->exit.IsLeaving());
        EXPECT_FALSE(game->exit.is_ads_show());
        const bool pays = kind.rules.pay == Pay::BothWays || (kind.rules.pay == Pay::DirectOnly && first == Way::Direct);
        EXPECT_EQ(Coins() - before, pays ? MiniGame::kCoins : 0);
        EXPECT_EQ(game->earned, pays ? 1 : 0);

        // Later requests in the same load, of either kind, do nothing.
        EXPECT_STREQ(Name(game->BackTOSelectGameScene()), "ignored");
        EXPECT_STREQ(Name(game->ExitLittleGame()), "ignored");
        EXPECT_EQ(Coins() - before, pays ? MiniGame::kCoins : 0);

        EXPECT_TRUE(ReachesMenu());
        EXPECT_EQ(Coins() - before, pays ? MiniGame::kCoins : 0);
        EXPECT_EQ(LittleGameData::Game_BreakOut_Ads_Num, kind.rules.ads == Ads::Breakout && first == Way::Advertisement);
        EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, kind.rules.ads == Ads::Car && first == Way::Advertisement);
      }
    }
  }
}

// An interstitial on the way out: the coins are paid before it shows, a second exit while it is
// on screen does nothing, and the menu loads after its close.
TEST_F(FrameTest, ExitBehindAnInterstitial) {
  video().ScriptLoad("defaultZone", {AdScript::Load::Error, 0.0, "No video"});
  OpenGame({Ads::OncePerLoad, Pay::BothWays}, true);
  ASSERT_TRUE(M()->IsInterstitialReady());
  const int before = Coins();
  EXPECT_EQ(Game()->BackTOSelectGameScene(), Way::Advertisement);
  EXPECT_EQ(Coins() - before, MiniGame::kCoins);
  ASSERT_NE(AdPlaceholder::Showing(), nullptr);
  EXPECT_EQ(Game()->ExitLittleGame(), Way::Ignored);
  h().Step(5);
  EXPECT_NE(Active(), LittleGameExit::kMenuScene) << "the menu waits for the close";
  AdPlaceholder::Showing()->Close();
  EXPECT_TRUE(ReachesMenu());
  EXPECT_EQ(Coins() - before, MiniGame::kCoins);
}

// The breakout tries the advertisement on the first two exits of a run of the app and leaves
// directly from the third on; a new run counts again. The car tries on every exit and counts each.
TEST_F(FrameTest, BreakoutAndCarCountTheirAdvertisements) {
  std::vector<Way> breakout;
  for (int i = 0; i < 3; ++i) {
    OpenGame({Ads::Breakout, Pay::Never}, true);
    breakout.push_back(Game()->BackTOSelectGameScene());
    ASSERT_TRUE(ReachesMenu());
  }
  EXPECT_EQ(breakout, (std::vector<Way>{Way::Advertisement, Way::Advertisement, Way::Direct}));
  EXPECT_EQ(LittleGameData::Game_BreakOut_Ads_Num, 2);

  for (int i = 1; i <= 3; ++i) {
    OpenGame({Ads::Car, Pay::BothWays}, true);
    EXPECT_EQ(Game()->BackTOSelectGameScene(), Way::Advertisement);
    EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, i);
    ASSERT_TRUE(ReachesMenu());
  }

  h().Restart();
  EXPECT_EQ(LittleGameData::Game_BreakOut_Ads_Num, 0);
  EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 0);
}

// A game that reloads its own scene (a restart, the next draw-lines level) gets a fresh exit: its
// first exit of the new load tries the advertisement again.
TEST_F(FrameTest, EachLoadOfTheGameHasItsOwnExit) {
  OpenGame({Ads::OncePerLoad, Pay::BothWays}, true);
  h().Load("FrameGameWithAds");
  h().Step(3);
  EXPECT_TRUE(Game()->exit.is_ads_show());
  EXPECT_EQ(Game()->BackTOSelectGameScene(), Way::Advertisement);
  EXPECT_TRUE(ReachesMenu());
}

// A game that stopped its clock (the car paused or over) still reaches the menu through the
// advertisement path, and the coins are paid once.
TEST_F(FrameTest, StoppedClockStillLeaves) {
  OpenGame({Ads::Car, Pay::BothWays}, true);
  const int before = Coins();
  Time::SetTimeScale(0);
  EXPECT_EQ(Game()->BackTOSelectGameScene(), Way::Advertisement);
  EXPECT_TRUE(ReachesMenu(2));
  EXPECT_EQ(Coins() - before, MiniGame::kCoins);
}
