#pragma once
// The rewarded continue of a finished run (the car and memory games): the game's continue offer
// calls ShowRewardedAd when the player accepts, and the game's resume runs once the player has
// earned it.
//
//   // in the game's scene builder, on the controller's object:
//   auto* offer = object->AddComponent<RewardedContinue>();
//   offer->OnContinue(controller, &GameMemeoyController::RewardContinueGame);
//   // the controller's ShowRewardedAd (the offer's accept button):
//   if (offer->ShowRewardedAd() == RewardedContinue::Path::None) { /* the offer stays */ }
//
// The rewarded video comes first, the first service's rewarded ad when no video is ready:
//  - video: the "rewardedVideoZone" placement is shown with this component as listener; a show
//    that ends in any state, or fails to show, reloads the placement and then resumes;
//  - first service: RewardAdCall is subscribed to MobileAdsManager::RewardAdClosed; when the ad
//    has closed (or failed to show) it unsubscribes itself and resumes only when the reward was
//    earned (MobileAdsManager::IsRewardFinished);
//  - neither ready, or no advertising manager: nothing happens and None is returned.
// The resume is called only while its owner exists.

#include <functional>
#include <string>

#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class RewardedContinue : public engine::Behaviour, public engine::VideoAdShowListener {
 public:
  enum class Path { None, Video, FirstService };

  // What the advertisement is for, as the log names it.
  std::string what = "Continue";

  // The game's resume (RewardContinueGame, RewardResumeGame).
  template <class T>
  void OnContinue(T* owner, void (T::*resume)()) {
    engine::Ref<T> ref(owner);
    resume_ = [ref, resume] {
      if (T* game = ref.get()) (game->*resume)();
    };
  }

  // The offer was accepted: shows the rewarded advertisement that is ready.
  Path ShowRewardedAd();
  // The first service's rewarded ad has closed.
  void RewardAdCall();

  // ---- the second service's show listener ----
  void OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                          const std::string& message) override;
  void OnVideoShowStart(const std::string& placement) override;
  void OnVideoShowClick(const std::string& placement) override;
  void OnVideoShowComplete(const std::string& placement,
                           engine::VideoAdShowListener::CompletionState state) override;

 private:
  void Resume();

  std::function<void()> resume_;
};
