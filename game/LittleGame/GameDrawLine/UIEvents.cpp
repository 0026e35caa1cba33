/*
 * Connects the scene's buttons and back key to the exit object or to a reload of the scene. Both
 * exits hand EarnCoin over as a callback, so the exit object decides when the coins are paid. The
 * bottom banner is requested at Start and hidden again when this object is destroyed.
 */
#include "LittleGame/GameDrawLine/UIEvents.h"

#include "Ads/MobileAdsManager.h"
#include "LittleGame/GameDrawLine/GameDrawLineData.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

using namespace engine;

void UIEvents::Awake() { instance = this; }

void UIEvents::BackTOSelectGameScene() {
  exit.BackTOSelectGameScene([this] { EarnCoin(); });
}

void UIEvents::ExitLittleGame() {
  exit.ExitLittleGame([this] { EarnCoin(); });
}

void UIEvents::EarnCoin() {
  LittleGameExit::PayCoins(GameDrawLineData::Current_Coin);
  GameDrawLineData::Current_Coin = 0;
}

void UIEvents::LoadNextScene() { StartRoutine("LoadSceneAsync", LoadSceneAsync(kGameScene)); }

void UIEvents::LoadGameScene() { StartRoutine("LoadSceneAsync", LoadSceneAsync(kGameScene)); }

void UIEvents::SmartBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(MobileAdsManager::LowerCenter);
}

void UIEvents::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) ExitLittleGame();
}

void UIEvents::OnDestroy() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}

Routine UIEvents::LoadSceneAsync(std::string sceneName) {
  // Once the exit reports that it is leaving, a reload is dropped, so the two scene changes do not
  // compete.
  if (sceneName.empty() || exit.IsLeaving()) co_return;
  loading_ = SceneManager::LoadSceneAsync(sceneName);
  while (loading_ && !loading_->isDone()) co_await NextFrame{};
}
