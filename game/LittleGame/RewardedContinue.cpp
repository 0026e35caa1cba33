/*
 * Shows one rewarded advertisement for a continue and turns its outcome into a call of resume_.
 * ShowRewardedAd picks the service and returns at once; the outcome arrives later, through the
 * OnVideoShow methods for a video or RewardAdCall for the other ad.
 */
#include "LittleGame/RewardedContinue.h"

#include <memory>

#include "Ads/MobileAdsManager.h"
#include "Ads/VideoListenerRelay.h"
#include "Util/PlayerPrefsKey.h"
#include "engine/ads/VideoAdService.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::VideoAdShowListener;

// The returned Path tells which ad was started, not that it was watched or earned.
RewardedContinue::Path RewardedContinue::ShowRewardedAd() {
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  if (!ads) return Path::None;
  if (ads->IsRewardedVideoReady()) {
    engine::VideoAdService::Get().Show(PlayerPrefsKey::rewardedVideoZone, std::make_unique<VideoListenerRelay>(this));
    return Path::Video;
  }
  if (ads->IsRewardedAdReady()) {
    // Subscribed before the show, so that a close arriving at once is still heard.
    ads->RewardAdClosed.Add(this, &RewardedContinue::RewardAdCall);
    ads->ShowRewardedAd();
    return Path::FirstService;
  }
  return Path::None;
}

void RewardedContinue::RewardAdCall() {
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  if (!ads) return;
  // Dropped before the reward is tested, so an unearned close ends the subscription too; a
  // leftover one could make a later close resume twice.
  ads->RewardAdClosed.Remove(this, &RewardedContinue::RewardAdCall);
  if (ads->IsRewardFinished) Resume();
}

void RewardedContinue::OnVideoShowFailure(const std::string& placement, VideoAdShowListener::Error error,
                                          const std::string& message) {
  Log::Info(engine::Cat(what, " video ", placement, " failed: ", VideoAdShowListener::ErrorName(error), " ", message));
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ReloadVideoAds(placement);
  Resume();
}

void RewardedContinue::OnVideoShowStart(const std::string& placement) {
  Log::Info(engine::Cat(what, " video started: ", placement));
}

void RewardedContinue::OnVideoShowClick(const std::string& placement) {
  Log::Info(engine::Cat(what, " video clicked: ", placement));
}

void RewardedContinue::OnVideoShowComplete(const std::string& placement, VideoAdShowListener::CompletionState state) {
  Log::Info(engine::Cat(what, " video ", placement, " ended: ", VideoAdShowListener::StateName(state)));
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ReloadVideoAds(placement);
  Resume();
}

void RewardedContinue::Resume() {
  // With no OnContinue set the function is empty, and calling it would throw.
  if (resume_) resume_();
}
