#pragma once
// How a little game is left for the little-game menu, "SelectLittleGameScene". Every game's
// controller holds one LittleGameExit as a plain member, made with the game's two rules, and
// calls it from its two exit operations:
//
//   class Game : public engine::Behaviour {
//     LittleGameExit exit{LittleGameExit::AdsRule::OncePerLoad, LittleGameExit::PayRule::BothWays};
//    public:
//     void ExitGame() { SaveBest(); exit.BackTOSelectGameScene([this] { EarnCoin(); }); }
//     void ExitLittleGame() { exit.ExitLittleGame([this] { EarnCoin(); }); }
//     void EarnCoin() { LittleGameExit::PayCoins(coins); coins = 0; }
//   };
//
// BackTOSelectGameScene is the exit with advertisement: when the advertising manager exists and
// the game's AdsRule allows, it leaves through MobileAdsManager::ShowInterstitialAds (an
// interstitial or a video when one is ready, else the menu at once); otherwise it takes the
// direct way. ExitLittleGame is the direct way: the menu loads at once.
//
// The first request of a scene load is the one served: it pays (by the PayRule, through the
// `earnCoin` the game passes, run at most once) and then leaves; every later request of the same
// load does nothing, so no game pays twice or starts a second advertisement. The helper lives
// with its game's controller, so a reload of the game's scene (a restart, a draw-lines level)
// brings a fresh one.
//
// Coins reach the purse only through SceneStatusController (PayCoins); no game writes the saved
// coins itself. The rewarded continue after a game over is RewardedContinue's; the back key's
// flat-rate way to the room is LittleGameControl's. A game's scene builder starts with
// content::MakeLittleGameFrame (content/scenes/LittleGameScenes.h), which brings the progress
// keepers, the advertising manager and, where the game does not read the key itself, the
// LittleGameControl.

#include <functional>
#include <string>

class LittleGameExit {
 public:
  static inline const std::string kMenuScene = "SelectLittleGameScene";

  // When the exit with advertisement tries the advertisement.
  enum class AdsRule {
    OncePerLoad,  // the first exit of a scene load: guitar, 2048, piano, draw lines, math, memory, jump
    Breakout,     // while LittleGameData::Game_BreakOut_Ads_Num is below 2, which each raises by 1
    Car,          // every exit; each raises LittleGameData::Game_Car_Ads_Num by 1
  };
  // Which way of leaving pays the game's unpaid coins.
  enum class PayRule {
    Never,       // the game pays at a moment of play: guitar, math, memory, breakout
    BothWays,    // 2048, piano, draw lines, car, jump
    DirectOnly,  // only the direct way pays; the coins stay unpaid through the advertisement
  };
  // How a request was served.
  enum class Way { Ignored, Advertisement, Direct };

  LittleGameExit(AdsRule ads, PayRule pay) : ads_(ads), pay_(pay) {}

  // The exit with advertisement (the games' BackTOSelectGameScene and its namesakes).
  Way BackTOSelectGameScene(const std::function<void()>& earnCoin = {});
  // The direct exit (the games' ExitLittleGame and its namesakes).
  Way ExitLittleGame(const std::function<void()>& earnCoin = {});

  // An exit has been served in this scene load.
  bool IsLeaving() const { return leaving_; }
  // The once-per-load advertisement is still to be tried (the games' is_ads_show).
  bool is_ads_show() const { return !leaving_ && ads_show_; }

  // Adds coins to the purse through the progress controller and refreshes the coin labels; with
  // no progress controller (a game scene started on its own) the coins are lost, with a warning.
  static void PayCoins(int coins);

 private:
  // The advertisement path is allowed now; consumes the rule's flag or counter when it is.
  bool TakeAdvertisement();
  void Pay(const std::function<void()>& earnCoin, Way way);

  AdsRule ads_;
  PayRule pay_;
  bool ads_show_ = true;
  bool leaving_ = false;
};
