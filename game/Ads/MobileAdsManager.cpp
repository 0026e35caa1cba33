/*
 * Loads advertisements ahead of time from two services, shows them on request and moves the game
 * to its next scene once one has ended. Awake starts both services; the answer of the first sets
 * AdsInitComplete and sends the opening requests, that of the second starts both video loads.
 * First-service callbacks pass through HandOver to the main loop, where they store the loaded
 * object or set a closed flag that Update turns into an event. NextSceneName carries the
 * destination of a scene change from the show call to whichever ending comes: OnInterstitialClosed
 * or LoadNextSceneAfterVideo.
 */
#include "Ads/MobileAdsManager.h"

#include "Ads/MobileAdsSceneWatch.h"
#include "Ads/VideoListenerRelay.h"
#include "Util/PlayerPrefsKey.h"
#include "engine/ads/AdMetaData.h"
#include "engine/ads/AdService.h"
#include "engine/ads/AdSize.h"
#include "engine/ads/RequestConfiguration.h"
#include "engine/ads/VideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

using engine::AdService;
using engine::BannerView;
using engine::Cat;
using engine::Log;
using engine::SceneManager;
using engine::VideoAdService;

namespace {

// A request older than this (game time) no longer holds back a new one.
constexpr float kRequestGuardSeconds = 600.0f;

float GameClock() { return static_cast<float>(engine::Time::time()); }

// Builds a new relay for each call, since the unique_ptr gives the service ownership. The one
// class serves initialisation, load and show alike because it implements all three listener kinds.
std::unique_ptr<VideoListenerRelay> Relay(engine::Behaviour* target) {
  return std::make_unique<VideoListenerRelay>(target);
}

}  // namespace

// ---- creation and the frame ----

void MobileAdsManager::Awake() {
  // The search counts this object too, so more than one means an earlier manager exists. Returning
  // before Instance.Set keeps Instance on that one and starts neither service a second time.
  if (engine::Object::FindObjectsOfType<MobileAdsManager>().size() > 1) {
    engine::Object::DestroyImmediate(gameObject());
    return;
  }
  engine::Object::DontDestroyOnLoad(gameObject());
  Instance.Set(this);
  engine::World::Get().GetSystem<MobileAdsSceneWatch>();

  // An id already set on the component wins; the settings fill only empty ones. This must come
  // before Initialize, whose answer sends requests using these ids.
  if (BannerId.empty()) BannerId = engine::Settings::GetString("ads.bannerUnitId");
  if (InterstitalId.empty()) InterstitalId = engine::Settings::GetString("ads.interstitialUnitId");
  if (RewardAdId.empty()) RewardAdId = engine::Settings::GetString("ads.rewardedUnitId");

  engine::RequestConfiguration configuration;
  configuration.testDeviceIds = {"SIMULATOR", engine::Settings::GetString("ads.testDeviceId")};
  configuration.tagForChildDirectedTreatment = engine::RequestConfiguration::ChildDirected::Unspecified;
  AdService& service = AdService::Get();
  service.SetRequestConfiguration(configuration);

  Log::Info("MobileAds Initialize");
  // The callback holds a handle instead of `this`, because the answer may come on another thread
  // or after the manager has gone. HandleInitCompleteAction is static for the same reason: it
  // touches no member until the main loop runs its work.
  Handle self = MakeHandle();
  service.Initialize([self] { HandleInitCompleteAction(self); });

  InitVideoAds();
}

void MobileAdsManager::OnDestroy() { Instance.Clear(this); }

void MobileAdsManager::Update() {
  // The flag is cleared before the event is raised, so a close noted while the subscribers run is
  // kept for the next Update instead of being wiped.
  if (IsInterstitialClosed) {
    IsInterstitialClosed = false;
    if (InterstitialClosed.Count() > 0) InterstitialClosed.Raise();
  }
  if (IsRewardAdClosed) {
    IsRewardAdClosed = false;
    if (RewardAdClosed.Count() > 0) RewardAdClosed.Raise();
  }
}

void MobileAdsManager::OnSceneActivated() { IsSceneChangePending = false; }

// Copying the shared_ptr on a service thread changes only its atomic reference count; the Ref
// inside is neither copied nor read there.
MobileAdsManager::Handle MobileAdsManager::MakeHandle() {
  return std::make_shared<const engine::Ref<MobileAdsManager>>(this);
}

void MobileAdsManager::HandOver(const Handle& self, std::function<void(MobileAdsManager&)> work) {
  // The Ref is read when the work runs, not when it is queued, so work still waiting when the
  // manager is destroyed is dropped.
  AdService::RunOnMainLoop([self, work = std::move(work)] {
    if (MobileAdsManager* manager = self->get()) work(*manager);
  });
}

void MobileAdsManager::HandleInitCompleteAction(const Handle& self) {
  HandOver(self, [](MobileAdsManager& m) {
    // The flag has to be set first: the four requests below return at once while it is false.
    m.AdsInitComplete = true;
    m.RequestBannerTop();
    m.RequestBannerDown();
    m.RequestInterstitial();
    m.RequestRewardedAd();
  });
}

// Both end days are included: 18 December 2022 gives true, 19 and 24 December give false, 25
// December gives true again. The clock is read on each call, so an advertisement already loaded
// stops being ready when the period begins and is offered again after it.
bool MobileAdsManager::IsCanRequestAds() {
  engine::LocalDateTime now = engine::WallClock::Now();
  return !(now.year == 2022 && now.month == 12 && now.day >= 19 && now.day <= 24);
}

engine::AdRequest MobileAdsManager::CreateAdRequest() { return engine::AdRequest{}; }

// ---- readiness ----

bool MobileAdsManager::IsInterstitialReady() { return IsCanRequestAds() && interstitial && interstitial->CanShow(); }

// The pointer alone is not enough: rewardedAd keeps a shown advertisement until the next one has
// loaded, so CanShow decides.
bool MobileAdsManager::IsRewardedAdReady() { return IsCanRequestAds() && rewardedAd && rewardedAd->CanShow(); }

bool MobileAdsManager::IsVideoReady() { return IsCanRequestAds() && IsVideoAdLoaded; }

bool MobileAdsManager::IsRewardedVideoReady() { return IsCanRequestAds() && IsRewardedVideoAdLoaded; }

bool MobileAdsManager::IsCanShowReward() {
  return IsRewardedAdReady() || (IsCanRequestAds() && IsRewardedVideoAdLoaded);
}

// ---- banners ----

void MobileAdsManager::RequestBannerTop() { RequestBanner(BannerView::Position::Top); }

void MobileAdsManager::RequestBannerDown() { RequestBanner(BannerView::Position::Bottom); }

// Makes a new banner for one position and starts its load, dropping the banner that held the
// position before. `slot` is a reference to the member, so assigning it replaces bannerViewTop or
// bannerViewDown itself.
void MobileAdsManager::RequestBanner(BannerView::Position position) {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  bool top = position == BannerView::Position::Top;
  Log::Info(top ? "RequestBannerTop" : "RequestBannerDown");
  std::shared_ptr<BannerView>& slot = top ? bannerViewTop : bannerViewDown;
  if (slot) slot->Destroy();
  AdService& service = AdService::Get();
  slot = service.CreateBanner(BannerId, service.AnchoredAdaptiveBannerSize(engine::AdSize::FullWidth), position);
  // A banner shows itself once loaded; an unwanted one must not appear before its loaded call.
  if (!(top ? IsUpperBanner : IsLowerBanner)) slot->Hide();
  Handle self = MakeHandle();
  // The banner stores this callback, so a shared_ptr captured in it would make the banner own
  // itself and never be freed. The weak pointer also lets a late answer for a destroyed banner
  // fall away.
  std::weak_ptr<BannerView> banner = slot;
  slot->onLoaded = [self, banner] {
    HandOver(self, [banner](MobileAdsManager& m) {
      if (auto b = banner.lock()) m.HandleBannerLoaded(b);
    });
  };
  slot->onLoadFailed = [self](const engine::AdError& error) {
    HandOver(self, [error](MobileAdsManager&) {
      Log::Warning("Banner ad failed to load with error: " + error.GetMessage());
    });
  };
  // Load comes last, once both handlers are set, so that an early answer cannot be missed.
  slot->Load(CreateAdRequest());
}

void MobileAdsManager::HandleBannerLoaded(const std::shared_ptr<BannerView>& banner) {
  // The wish is tested again here because ShowBannerAds or HideBannerAds may have changed it while
  // the banner was loading.
  if (banner == bannerViewTop) {
    if (IsUpperBanner) banner->Show();
    else banner->Hide();
    // Only the top banner reports its height, even when it stays hidden, and only while
    // AlreadySetBanner is false.
    if (!PlayerPrefsKey::AlreadySetBanner) PlayerPrefsKey::UpdateBannerHeight(banner->GetHeightInPixels());
    Log::Info("HandleAdLoaded Top event received");
  } else if (banner == bannerViewDown) {
    if (IsLowerBanner) banner->Show();
    else banner->Hide();
    Log::Info("HandleAdLoaded Down event received");
  }
  // Any other banner has been replaced since it loaded; it is destroyed and shows nothing.
}

void MobileAdsManager::ShowBannerAds(int anchor) {
  if (!IsCanRequestAds()) return;
  if (anchor == LowerCenter) {
    // The wish is recorded before the request, since RequestBanner hides a new banner nobody
    // wants. If the service is not initialised yet, the request returns without effect but the
    // wish stays, and the banner requested after initialisation follows it.
    IsLowerBanner = true;
    if (bannerViewDown) bannerViewDown->Show();
    else RequestBannerDown();
  } else if (anchor == UpperCenter) {
    IsUpperBanner = true;
    if (bannerViewTop) bannerViewTop->Show();
    else RequestBannerTop();
  }
}

// The banners are hidden but kept, so a later ShowBannerAds can show them without a new load.
// DestroyBanner releases them, and the next ShowBannerAds then has to request a new one.
void MobileAdsManager::HideBannerAds() {
  if (IsUpperBanner) {
    IsUpperBanner = false;
    if (bannerViewTop) bannerViewTop->Hide();
  }
  if (IsLowerBanner) {
    IsLowerBanner = false;
    if (bannerViewDown) bannerViewDown->Hide();
  }
}

void MobileAdsManager::DestroyBanner() {
  IsUpperBanner = false;
  IsLowerBanner = false;
  if (bannerViewTop) bannerViewTop->Destroy();
  if (bannerViewDown) bannerViewDown->Destroy();
  bannerViewTop.reset();
  bannerViewDown.reset();
}

// ---- interstitial ----

void MobileAdsManager::RequestInterstitial() {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  if (IsInterstitialLoading) {
    // With a request made at 100 s, a call at 650 s finds 550 s elapsed and is held back; one at
    // 700 s reaches the limit, clears the mark and goes on.
    if (GameClock() - beforeTime >= kRequestGuardSeconds) {
      IsInterstitialLoading = false;
    } else {
      Log::Info("Interstitial Is Loading");
      return;
    }
  }
  Log::Info("RequestInterstitial");
  IsInterstitialLoading = true;
  beforeTime = GameClock();
  // The old advertisement goes before the new one is asked for, so IsInterstitialReady is false
  // until the answer arrives.
  if (interstitial) {
    interstitial->Destroy();
    interstitial.reset();
  }
  Handle self = MakeHandle();
  AdService::Get().LoadInterstitial(
      InterstitalId, CreateAdRequest(),
      [self](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
        HandOver(self, [ad, error](MobileAdsManager& m) { m.HandleInterstitialLoaded(ad, error); });
      });
}

void MobileAdsManager::HandleInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                                const std::optional<engine::AdError>& error) {
  if (error) {
    Log::Warning("Interstitial ad failed to load with error: " + error->GetMessage());
    // Clearing the mark lets the next call request again at once instead of waiting out the guard
    // time.
    IsInterstitialLoading = false;
    return;
  }
  if (!ad) {
    Log::Warning("Interstitial ad failed to load.");
    IsInterstitialLoading = false;
    return;
  }
  Log::Info("Interstitial ad loaded.");
  // IsInterstitialLoading stays true on success: it also covers the time the advertisement waits
  // to be shown, so that further requests do not throw it away. A close or a failed show clears
  // it.
  interstitial = ad;
  RegisterInterstitialEvents(*ad);
}

void MobileAdsManager::RegisterInterstitialEvents(engine::InterstitialAd& ad) {
  Handle self = MakeHandle();
  ad.onOpened = [self] { HandOver(self, [](MobileAdsManager&) { Log::Info("Interstitial ad opening."); }); };
  ad.onClosed = [self] {
    HandOver(self, [](MobileAdsManager& m) {
      Log::Info("Interstitial ad closed.");
      // The mark must be cleared before the request. An advertisement requested 30 s ago would
      // otherwise still be inside the guard time, and no successor would be loaded.
      m.IsInterstitialLoading = false;
      m.RequestInterstitial();
      m.IsInterstitialClosed = true;
    });
  };
  ad.onImpression = [self] {
    HandOver(self, [](MobileAdsManager&) { Log::Info("Interstitial ad recorded an impression."); });
  };
  ad.onClicked = [self] {
    HandOver(self, [](MobileAdsManager&) { Log::Info("Interstitial ad recorded a click."); });
  };
  ad.onFailedToShow = [self](const engine::AdError& error) {
    HandOver(self, [error](MobileAdsManager& m) {
      Log::Warning("Interstitial ad failed to show with error: " + error.GetMessage());
      // An advertisement that failed to show is used up: it counts as closed, for the next
      // request as for the subscribers.
      m.IsInterstitialLoading = false;
      m.RequestInterstitial();
      // OnInterstitialClosed may be waiting for this event to load the next scene; without the
      // flag, a failed show would leave the game in the old one.
      m.IsInterstitialClosed = true;
    });
  };
  ad.onPaid = [self](const engine::AdValue& value) {
    HandOver(self, [value](MobileAdsManager&) {
      Log::Info(Cat("Interstitial ad received a paid event.", " (currency: ", value.currencyCode,
                    ", value: ", value.value));
    });
  };
}

// When nothing can be shown this only starts a load; the advertisement is not shown by itself once
// it arrives.
void MobileAdsManager::ShowInterstitial() {
  if (interstitial && interstitial->CanShow()) interstitial->Show();
  else RequestInterstitial();
}

// ---- rewarded ad ----

void MobileAdsManager::RequestRewardedAd() {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  if (IsRewardAdLoading) {
    // The rewarded ad has its own mark and time stamp, so a pending interstitial does not hold it
    // back, nor the reverse.
    if (GameClock() - beforeRewardAdTime >= kRequestGuardSeconds) {
      IsRewardAdLoading = false;
    } else {
      Log::Info("RewardedAd Is Loading");
      return;
    }
  }
  Log::Info("RequestRewardedAd");
  IsRewardAdLoading = true;
  beforeRewardAdTime = GameClock();
  Handle self = MakeHandle();
  // Unlike the interstitial, the present rewarded ad is left in place while its successor loads,
  // and HandleRewardedLoaded then replaces it.
  AdService::Get().LoadRewarded(
      RewardAdId, CreateAdRequest(),
      [self](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
        HandOver(self, [ad, error](MobileAdsManager& m) { m.HandleRewardedLoaded(ad, error); });
      });
}

void MobileAdsManager::HandleRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad,
                                            const std::optional<engine::AdError>& error) {
  if (error) {
    Log::Warning("Rewarded ad failed to load with error: " + error->GetMessage());
    return;
  }
  if (!ad) {
    Log::Warning("Rewarded ad failed to load.");
    return;
  }
  Log::Info("Rewarded ad loaded.");
  rewardedAd = ad;
  RegisterRewardedEvents(*ad);
}

void MobileAdsManager::RegisterRewardedEvents(engine::RewardedAd& ad) {
  Handle self = MakeHandle();
  ad.onOpened = [self] { HandOver(self, [](MobileAdsManager&) { Log::Info("Rewarded ad opening."); }); };
  ad.onClosed = [self] {
    HandOver(self, [](MobileAdsManager& m) {
      Log::Info("Rewarded ad closed.");
      // As for the interstitial, the mark is cleared first, or the guard would refuse the request
      // that follows.
      m.IsRewardAdLoading = false;
      m.RequestRewardedAd();
      m.IsRewardAdClosed = true;
    });
  };
  ad.onImpression = [self] {
    HandOver(self, [](MobileAdsManager&) { Log::Info("Rewarded ad recorded an impression."); });
  };
  ad.onClicked = [self] { HandOver(self, [](MobileAdsManager&) { Log::Info("Rewarded ad recorded a click."); }); };
  ad.onFailedToShow = [self](const engine::AdError& error) {
    HandOver(self, [error](MobileAdsManager& m) {
      Log::Warning("Rewarded ad failed to show with error: " + error.GetMessage());
      // Used up, as a closed one: without a new request no rewarded ad would come again.
      m.IsRewardAdLoading = false;
      m.RequestRewardedAd();
      m.IsRewardAdClosed = true;
    });
  };
  ad.onPaid = [self](const engine::AdValue& value) {
    HandOver(self, [value](MobileAdsManager&) {
      Log::Info(Cat("Rewarded ad received a paid event.", " (currency: ", value.currencyCode, ", value: ",
                    value.value));
    });
  };
}

void MobileAdsManager::ShowRewardedAd() {
  if (!IsRewardedAdReady()) {
    Log::Info("Rewarded ad is not ready yet");
    return;
  }
  // Reset before each show: a true left by an earlier advertisement would otherwise count as a
  // reward for this one, even if the player closed it early.
  IsRewardFinished = false;
  Handle self = MakeHandle();
  rewardedAd->Show([self](const engine::AdReward& reward) {
    HandOver(self, [reward](MobileAdsManager& m) {
      Log::Info(Cat("Rewarded ad granted a reward: ", reward.amount));
      m.IsRewardFinished = true;
    });
  });
}

// ---- second service ----

void MobileAdsManager::InitVideoAds() {
  if (!IsCanRequestAds()) return;
  VideoAdService& service = VideoAdService::Get();
  // The metadata is handed over before Initialize, so it is in place when the service starts.
  engine::AdMetaData privacy("privacy");
  privacy.Set("mode", "app");
  service.SetMetaData(privacy);
  if (!service.IsInitialized())
    service.Initialize(engine::Settings::GetString("ads.videoAccountId"), false, Relay(this));
}

// Both placements are first loaded here. Their loaded flags stay false, and the readiness tests
// with them, until OnVideoAdLoaded names the placement.
void MobileAdsManager::OnInitializationComplete() {
  Log::Info("Init Success");
  LoadRewardedVideo();
  LoadVideoAd();
}

void MobileAdsManager::OnInitializationFailed(engine::VideoAdInitListener::Error error, const std::string& message) {
  Log::Warning(Cat("Init Failed: [", engine::VideoAdInitListener::ErrorName(error), "]: ", message));
}

void MobileAdsManager::LoadVideoAd() {
  Log::Info("LoadNonRewardedAd");
  VideoAdService::Get().Load(VideoPlacement, Relay(this));
}

void MobileAdsManager::LoadRewardedVideo() {
  Log::Info("LoadRewardedAd");
  VideoAdService::Get().Load(RewardedVideoPlacement, Relay(this));
}

void MobileAdsManager::OnVideoAdLoaded(const std::string& placement) {
  Log::Info("Load Success: " + placement);
  if (placement == VideoPlacement) IsVideoAdLoaded = true;
  else if (placement == RewardedVideoPlacement) IsRewardedVideoAdLoaded = true;
}

void MobileAdsManager::OnVideoAdFailedToLoad(const std::string& placement, engine::VideoAdLoadListener::Error error,
                                             const std::string& message) {
  Log::Warning(Cat("Load Failed: [", engine::VideoAdLoadListener::ErrorName(error), ":", placement, "] ", message));
}

// The flag is cleared before the load starts, so an answer that came at once would not be
// overwritten. Names other than the two placements are ignored.
void MobileAdsManager::ReloadVideoAds(const std::string& placement) {
  if (placement == VideoPlacement) {
    IsVideoAdLoaded = false;
    LoadVideoAd();
  } else if (placement == RewardedVideoPlacement) {
    IsRewardedVideoAdLoaded = false;
    LoadRewardedVideo();
  }
}

void MobileAdsManager::OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                                          const std::string& message) {
  Log::Warning(Cat("OnVideoShowFailure ", placement, ": [", engine::VideoAdShowListener::ErrorName(error), "] ",
                   message));
  ReloadVideoAds(placement);
  // A failed show still leads to the next scene; otherwise a scene change begun by
  // ShowSpecialVideo would stop here.
  LoadNextSceneAfterVideo();
}

void MobileAdsManager::OnVideoShowStart(const std::string& placement) { Log::Info("OnVideoShowStart " + placement); }

void MobileAdsManager::OnVideoShowClick(const std::string& placement) { Log::Info("OnVideoShowClick " + placement); }

// The completion state is only logged: whatever it is, the placement is reloaded and a waiting
// scene change goes ahead.
void MobileAdsManager::OnVideoShowComplete(const std::string& placement,
                                           engine::VideoAdShowListener::CompletionState state) {
  Log::Info(Cat("OnVideoShowComplete ", placement, ": ", engine::VideoAdShowListener::StateName(state)));
  ReloadVideoAds(placement);
  LoadNextSceneAfterVideo();
}

// SceneVideo separates a video shown for a scene change from one shown by ShowVideoAd or
// ShowRewardedVideo, which end in the same listener calls. NextSceneName keeps its old value after
// a change, so without this test an ordinary video could load that scene again.
void MobileAdsManager::LoadNextSceneAfterVideo() {
  if (SceneVideo && !NextSceneName.empty()) SceneManager::LoadScene(NextSceneName);
  SceneVideo = false;
}

void MobileAdsManager::ShowVideoAd() { VideoAdService::Get().Show(VideoPlacement, Relay(this)); }

void MobileAdsManager::ShowRewardedVideo() { VideoAdService::Get().Show(RewardedVideoPlacement, Relay(this)); }

// ---- scene change behind an advertisement ----

void MobileAdsManager::ShowSpecialVideo(const std::string& next) {
  NextSceneName = next;
  if (IsCanRequestAds() && IsVideoAdLoaded) {
    // Set before Show, so that the ending finds it whenever it comes.
    SceneVideo = true;
    VideoAdService::Get().Show(VideoPlacement, Relay(this));
  } else if (!NextSceneName.empty()) {
    SceneManager::LoadScene(NextSceneName);
  }
}

void MobileAdsManager::ShowInterstitialAds(const std::string& next) {
  // A second call would overwrite NextSceneName while the advertisement of the first is still up,
  // and its close would then load the wrong scene.
  if (IsSceneChangePending) {
    Log::Info("ShowInterstitialAds: a scene change is already under way to " + NextSceneName);
    return;
  }
  NextSceneName = next;
  // A name no scene has is refused by the load; it must not hold the mark.
  IsSceneChangePending = !next.empty() && engine::SceneRegistry::Has(next);
  // The flip only sets which kind is tried first. With 0 and no interstitial ready, a loaded video
  // is used; with 1 and no video, the interstitial is taken by the later test. An empty name still
  // shows the advertisement but loads no scene.
  int flip = engine::Random::Range(0, 2);
  if (flip == 0 && IsInterstitialReady()) {
    ShowInterstitialBehindScene();
    return;
  }
  if (IsCanRequestAds() && IsVideoAdLoaded) {
    // Uses the video's running time to fetch an interstitial for later. If one is pending or
    // waiting inside its guard time, the call changes nothing.
    RequestInterstitial();
    ShowSpecialVideo(next);
    return;
  }
  if (IsInterstitialReady()) {
    ShowInterstitialBehindScene();
    return;
  }
  RequestInterstitial();
  if (!NextSceneName.empty()) SceneManager::LoadSceneAsync(NextSceneName);
}

// Callers must have checked IsInterstitialReady, as the pointer is used untested. The subscription
// is made before the show so that its close cannot be missed.
void MobileAdsManager::ShowInterstitialBehindScene() {
  InterstitialClosed.Add(this, &MobileAdsManager::OnInterstitialClosed);
  interstitial->Show();
}

void MobileAdsManager::OnInterstitialClosed() {
  // Unsubscribes first, so that the close of a later interstitial from ShowInterstitial does not
  // load this scene again.
  InterstitialClosed.Remove(this, &MobileAdsManager::OnInterstitialClosed);
  if (!NextSceneName.empty()) SceneManager::LoadSceneAsync(NextSceneName);
}
