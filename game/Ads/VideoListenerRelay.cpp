/*
 * Forwards the second service's answers to a component that may have been destroyed meanwhile.
 * Each call asks As for the listener kind it needs, which gives null when the target has gone or
 * does not implement that kind, and the answer is then dropped. The two calls that end a show are
 * the exception: they fall back to ReloadForGoneListener.
 */
#include "Ads/VideoListenerRelay.h"

#include "Ads/MobileAdsManager.h"

using engine::VideoAdInitListener;
using engine::VideoAdLoadListener;
using engine::VideoAdShowListener;

void VideoListenerRelay::OnInitializationComplete() {
  if (auto* l = As<VideoAdInitListener>()) l->OnInitializationComplete();
}

void VideoListenerRelay::OnInitializationFailed(VideoAdInitListener::Error error, const std::string& message) {
  if (auto* l = As<VideoAdInitListener>()) l->OnInitializationFailed(error, message);
}

void VideoListenerRelay::OnVideoAdLoaded(const std::string& placement) {
  if (auto* l = As<VideoAdLoadListener>()) l->OnVideoAdLoaded(placement);
}

void VideoListenerRelay::OnVideoAdFailedToLoad(const std::string& placement, VideoAdLoadListener::Error error,
                                               const std::string& message) {
  if (auto* l = As<VideoAdLoadListener>()) l->OnVideoAdFailedToLoad(placement, error, message);
}

void VideoListenerRelay::OnVideoShowFailure(const std::string& placement, VideoAdShowListener::Error error,
                                            const std::string& message) {
  // A live listener is left to reload the placement itself; reloading here as well would load it
  // twice.
  if (auto* l = As<VideoAdShowListener>()) l->OnVideoShowFailure(placement, error, message);
  else ReloadForGoneListener(placement);
}

void VideoListenerRelay::OnVideoShowStart(const std::string& placement) {
  if (auto* l = As<VideoAdShowListener>()) l->OnVideoShowStart(placement);
}

void VideoListenerRelay::OnVideoShowClick(const std::string& placement) {
  if (auto* l = As<VideoAdShowListener>()) l->OnVideoShowClick(placement);
}

void VideoListenerRelay::OnVideoShowComplete(const std::string& placement, VideoAdShowListener::CompletionState state) {
  if (auto* l = As<VideoAdShowListener>()) l->OnVideoShowComplete(placement, state);
  else ReloadForGoneListener(placement);
}

void VideoListenerRelay::ReloadForGoneListener(const std::string& placement) {
  // Only the reload is made up for: the manager's own show handlers are not called, so no scene
  // change follows. Without a manager nothing is done.
  if (MobileAdsManager* manager = MobileAdsManager::Instance.get()) manager->ReloadVideoAds(placement);
}
