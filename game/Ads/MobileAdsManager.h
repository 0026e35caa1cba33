#pragma once
// The one object through which the game reaches its two advertising services: the first
// (banners, interstitials, rewarded ads) and the second (the video placements "defaultZone" and
// "rewardedVideoZone"). Made by the first scene that holds it and kept for the whole run; a copy
// that a later scene brings removes its whole object at creation.
//
// From 19 to 24 December 2022 by the device's local clock it offers nothing: every request,
// readiness test, ShowBannerAds, the second service's initialisation and the scene-change video
// refuse.
//
// The first service may call back from another thread, so each of its callbacks hands its whole
// work to the main loop. Closes are reported from the frame update: a close (or a failure to
// show) sets a flag, and the next Update raises InterstitialClosed or RewardAdClosed, the
// interstitial's first when both are due.
//
// Rewarded advertisements, for every reward giver of the game:
//  - video path: when IsRewardedVideoReady, show the placement PlayerPrefsKey::rewardedVideoZone
//    with a VideoListenerRelay to the giver; the giver's show listener calls ReloadVideoAds with
//    the placement and grants the reward on every ending, a failure to show included;
//  - first-service path: when IsRewardedAdReady, subscribe the giver's RewardAdCall to
//    RewardAdClosed and call ShowRewardedAd; RewardAdCall unsubscribes itself and grants only
//    when IsRewardFinished.
//  Neither ready: nothing happens.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Utilities/SceneLinks.h"
#include "engine/ads/AdError.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/VideoAdInitListener.h"
#include "engine/ads/VideoAdLoadListener.h"
#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class MobileAdsManager : public engine::Behaviour,
                         public engine::VideoAdInitListener,
                         public engine::VideoAdLoadListener,
                         public engine::VideoAdShowListener {
 public:
  // The handler of the two closed events: no arguments, no result. Subscriptions are weak and
  // identified by (object, method): InterstitialClosed.Add(this, &Caller::OnClosed).
  using EventHandler = std::function<void()>;

  // Anchors of ShowBannerAds, as numbered in the engine's nine-position anchor set.
  static constexpr int UpperCenter = 1;
  static constexpr int LowerCenter = 7;

  std::shared_ptr<engine::BannerView> bannerViewTop;
  std::shared_ptr<engine::BannerView> bannerViewDown;
  std::shared_ptr<engine::InterstitialAd> interstitial;
  std::shared_ptr<engine::RewardedAd> rewardedAd;
  // Ad unit ids; left empty, they are read from the settings ("ads.bannerUnitId", ...) at creation.
  std::string BannerId;
  std::string InterstitalId;
  std::string RewardAdId;
  static inline Link<MobileAdsManager> Instance;
  engine::Event<> InterstitialClosed;
  engine::Event<> RewardAdClosed;
  std::string NextSceneName;
  bool AdsInitComplete = false;
  float beforeTime = 0;  // game clock
  bool IsInterstitialLoading = false;
  float beforeRewardAdTime = 0;  // game clock
  bool IsRewardAdLoading = false;
  bool IsRewardFinished = false;
  bool IsVideoAdLoaded = false;
  bool IsRewardedVideoAdLoaded = false;
  std::string VideoPlacement = "defaultZone";
  std::string RewardedVideoPlacement = "rewardedVideoZone";
  bool IsUpperBanner = false;
  bool IsLowerBanner = false;
  bool IsInterstitialClosed = false;
  bool IsRewardAdClosed = false;
  bool SceneVideo = false;
  // A scene change behind an advertisement has been started and its scene has not been
  // activated yet; ShowInterstitialAds does nothing meanwhile. Cleared at every scene activation.
  bool IsSceneChangePending = false;

  // ---- readiness ----
  bool IsInterstitialReady();
  bool IsRewardedAdReady();
  bool IsVideoReady();
  bool IsRewardedVideoReady();
  bool IsCanShowReward();

  // ---- banners ----
  // UpperCenter wants and shows the top banner, LowerCenter the bottom one; other anchors nothing.
  void ShowBannerAds(int anchor);
  void HideBannerAds();
  void DestroyBanner();

  // ---- first service ----
  // Refused while an earlier request is pending or its advertisement waits, for 600 s of game
  // time; after that a new request replaces it.
  void RequestInterstitial();
  void ShowInterstitial();
  void RequestRewardedAd();
  void ShowRewardedAd();

  // ---- second service and scene changes ----
  // Leaves the scene behind an interstitial or the "defaultZone" video when one is ready (a coin
  // flip picks when both are), loading `next` once it has closed; loads it at once otherwise.
  void ShowInterstitialAds(const std::string& next);
  void ShowSpecialVideo(const std::string& next);
  // After any show of a placement: clears its loaded flag and loads it again.
  void ReloadVideoAds(const std::string& placement);
  void ShowVideoAd();
  void ShowRewardedVideo();

  // ---- the second service's listener calls ----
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

  // A scene has been activated (told by MobileAdsSceneWatch).
  void OnSceneActivated();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // A handle to the manager that a service callback on another thread may copy; only the main
  // loop reads the Ref inside.
  using Handle = std::shared_ptr<const engine::Ref<MobileAdsManager>>;
  Handle MakeHandle();
  // Runs `work` on the manager at the start of the next frame, if the manager still exists.
  static void HandOver(const Handle& self, std::function<void(MobileAdsManager&)> work);

  bool IsCanRequestAds();
  void InitVideoAds();
  void RequestBannerTop();
  void RequestBannerDown();
  void RequestBanner(engine::BannerView::Position position);
  void ShowInterstitialBehindScene();
  static engine::AdRequest CreateAdRequest();
  static void HandleInitCompleteAction(const Handle& self);
  void HandleBannerLoaded(const std::shared_ptr<engine::BannerView>& banner);
  void HandleInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad, const std::optional<engine::AdError>& error);
  void HandleRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::AdError>& error);
  void RegisterInterstitialEvents(engine::InterstitialAd& ad);
  void RegisterRewardedEvents(engine::RewardedAd& ad);
  void LoadVideoAd();
  void LoadRewardedVideo();
  void OnInterstitialClosed();
  void LoadNextSceneAfterVideo();
};
