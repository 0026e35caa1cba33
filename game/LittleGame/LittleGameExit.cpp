/*
 * Serves a little game's request to leave: it settles the advertisement rule, pays through the
 * passed callback and then hands over to the menu scene. Both public exits share leaving_, so the
 * first one served shuts out the other.
 */
#include "LittleGame/LittleGameExit.h"

#include "Ads/MobileAdsManager.h"
#include "GameController/SceneStatusController.h"
#include "LittleGame/LittleGameData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using engine::Log;

LittleGameExit::Way LittleGameExit::BackTOSelectGameScene(const std::function<void()>& earnCoin) {
  if (leaving_) return Way::Ignored;
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  // The manager is tested first so that a missing one does not use up the flag or counter.
  // leaving_ is still false here, or the direct way would ignore the call.
  if (!ads || !TakeAdvertisement()) return ExitLittleGame(earnCoin);
  leaving_ = true;
  Pay(earnCoin, Way::Advertisement);
  ads->ShowInterstitialAds(kMenuScene);
  return Way::Advertisement;
}

LittleGameExit::Way LittleGameExit::ExitLittleGame(const std::function<void()>& earnCoin) {
  if (leaving_) return Way::Ignored;
  leaving_ = true;
  Pay(earnCoin, Way::Direct);
  engine::SceneManager::LoadScene(kMenuScene);
  return Way::Direct;
}

bool LittleGameExit::TakeAdvertisement() {
  switch (ads_) {
    case AdsRule::OncePerLoad:
      if (!ads_show_) return false;
      ads_show_ = false;
      return true;
    case AdsRule::Breakout:
      // Starting from 0, two exits raise the counter to 2 and the third goes direct.
      if (LittleGameData::Game_BreakOut_Ads_Num >= 2) return false;
      LittleGameData::Game_BreakOut_Ads_Num.get() += 1;
      return true;
    case AdsRule::Car:
      LittleGameData::Game_Car_Ads_Num.get() += 1;
      return true;
  }
  return false;
}

void LittleGameExit::Pay(const std::function<void()>& earnCoin, Way way) {
  // DirectOnly leaves the callback unrun on the advertisement way.
  const bool pays = pay_ == PayRule::BothWays || (pay_ == PayRule::DirectOnly && way == Way::Direct);
  if (pays && earnCoin) earnCoin();
}

void LittleGameExit::PayCoins(int coins) {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) {
    status->ChangeCurrentCoin(coins);
    return;
  }
  Log::Warning("A little game's " + std::to_string(coins) + " coins are lost: no progress controller is running");
}
