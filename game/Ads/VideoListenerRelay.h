#pragma once
// The listener object handed to the second advertising service, which owns it until its answer
// has come (for a show: until the show has ended). It holds only a Ref to the component that
// listens and forwards every call to it while it lives, as whichever of the three listener kinds
// the component implements. A show can end after its component's scene has gone (the pacing
// video that plays while the next scene loads); the relay then still reloads the placement
// through MobileAdsManager, so the placement is offered again.
//
//   engine::VideoAdService::Get().Show(PlayerPrefsKey::rewardedVideoZone,
//                                      std::make_unique<VideoListenerRelay>(this));

#include <string>

#include "engine/ads/VideoAdInitListener.h"
#include "engine/ads/VideoAdLoadListener.h"
#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class VideoListenerRelay : public engine::VideoAdInitListener,
                           public engine::VideoAdLoadListener,
                           public engine::VideoAdShowListener {
 public:
  explicit VideoListenerRelay(engine::Behaviour* target) : target_(target) {}

  void OnInitializationComplete() override;
  void OnInitializationFailed(engine::VideoAdInitListener::Error error, const std::string& message) override;
  void OnVideoAdLoaded(const std::string& placement) override;
  void OnVideoAdFailedToLoad(const std::string& placement, engine::VideoAdLoadListener::Error error,
                             const std::string& message) override;
  void OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                          const std::string& message) override;
  void OnVideoShowStart(const std::string& placement) override;
  void OnVideoShowClick(const std::string& placement) override;
  void OnVideoShowComplete(const std::string& placement, engine::VideoAdShowListener::CompletionState state) override;

 private:
  template <class Listener>
  Listener* As() const {
    return dynamic_cast<Listener*>(target_.get());
  }
  // The show has ended and its listener has gone: reload for it.
  static void ReloadForGoneListener(const std::string& placement);

  engine::Ref<engine::Behaviour> target_;
};
