/*
 * Shows or hides the ball offer when the room starts, and turns an ended advertisement into the
 * granted ball. Start reads the saved flag first and asks the advertisements only when the ball is
 * not yet granted. WatchToGetBall then takes one of two paths: a video reports back through the
 * show listener methods, a rewarded ad through the RewardAdClosed event. Both paths end in
 * GetBall, which saves the flag that the next Start reads.
 */
#include "UI/UIItem.h"

#include <memory>

#include "Ads/MobileAdsManager.h"
#include "Ads/VideoListenerRelay.h"
#include "Util/PlayerPrefsKey.h"
#include "engine/ads/VideoAdService.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

using engine::Cat;
using engine::Log;

void UIItem::Start() {
  if (engine::Prefs::GetInt(kHaveGetBallKey, 0) == 1) {
    if (Ball) Ball->SetActive(true);
    gameObject()->SetActive(false);
    return;
  }
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  const bool ready = ads && (ads->IsRewardedVideoReady() || ads->IsRewardedAdReady());
  gameObject()->SetActive(ready);
}

void UIItem::WatchToGetBall() {
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  if (!ads) return;
  if (ads->IsRewardedVideoReady()) {
    engine::VideoAdService::Get().Show(PlayerPrefsKey::rewardedVideoZone, std::make_unique<VideoListenerRelay>(this));
  } else if (ads->IsRewardedAdReady()) {
    // Subscribed before the ad is shown, so that its closing finds the handler.
    ads->RewardAdClosed.Add(this, &UIItem::RewardAdCall);
    ads->ShowRewardedAd();
  }
}

void UIItem::RewardAdCall() {
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  if (!ads) return;
  // Taken off before the reward is checked, so an unearned reward leaves no handler behind to be
  // added a second time by the next try.
  ads->RewardAdClosed.Remove(this, &UIItem::RewardAdCall);
  if (ads->IsRewardFinished) GetBall();
}

void UIItem::GetBall() {
  engine::Prefs::SetInt(kHaveGetBallKey, 1);
  if (Ball) Ball->SetActive(true);
  gameObject()->SetActive(false);
}

// ---- the second service's show listener ----

void UIItem::OnVideoShowStart(const std::string& placement) { Log::Info(Cat("Ball video started: ", placement)); }

void UIItem::OnVideoShowClick(const std::string& placement) { Log::Info(Cat("Ball video clicked: ", placement)); }

void UIItem::OnVideoShowComplete(const std::string& placement, engine::VideoAdShowListener::CompletionState state) {
  Log::Info(Cat("Ball video ", placement, " ended: ", engine::VideoAdShowListener::StateName(state)));
  VideoEnded(placement);
}

void UIItem::OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                                const std::string& message) {
  Log::Info(Cat("Ball video ", placement, " failed: ", engine::VideoAdShowListener::ErrorName(error), " ", message));
  VideoEnded(placement);
}

void UIItem::VideoEnded(const std::string& placement) {
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ReloadVideoAds(placement);
  GetBall();
}
