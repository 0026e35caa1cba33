#pragma once
// The first advertising service's stand-in. Loads settle after a latency of real time (1 s
// unless scripted); a shown interstitial or rewarded advertisement opens the full-screen
// placeholder (AdPlaceholder); a shown, loaded banner appears as a strip of its reported height
// at its edge of the screen. Every callback goes through the main-loop queue (from a worker
// thread when SetCallbackThread is on).
//
// Show events: opened, impression and paid when the placeholder opens; clicked on a tap on the
// card; at the end, for a rewarded advertisement watched to the end the reward, then closed
// (closed, then the reward, when scripted so); closed alone when closed early; failed-to-show
// (and nothing else) for an advertisement that cannot be shown, was scripted to fail, or meets
// another placeholder on screen.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdScript.h"
#include "engine/ads/AdService.h"

namespace engine {

class StandInAdService : public AdService {
 public:
  struct Request {
    std::string kind;  // "banner", "interstitial" or "rewarded"
    std::string unitId;
  };

  StandInAdService();
  ~StandInAdService() override;
  StandInAdService(const StandInAdService&) = delete;
  StandInAdService& operator=(const StandInAdService&) = delete;
  // The running world's stand-in.
  static StandInAdService& Get();

  // ---- the service ----
  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  void Initialize(std::function<void()> onComplete) override;
  AdSize AnchoredAdaptiveBannerSize(int width) const override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                           BannerView::Position position) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                        LoadCallback<InterstitialAd> callback) override;
  void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> callback) override;

  // ---- scripting ----
  void ScriptInit(AdScript::InitStep step);
  // The next loads of the unit, in order; then the default.
  void ScriptLoad(const std::string& unitId, AdScript::LoadStep step);
  void SetDefaultLoad(AdScript::LoadStep step);
  // The next shows of the unit's advertisements, in order; then the default (Player).
  void ScriptShow(const std::string& unitId, AdScript::Show outcome);
  void SetDefaultShow(AdScript::Show outcome);
  void SetWatchSeconds(float interstitial, float rewarded);
  void SetCallbackThread(bool on);

  // ---- inspection ----
  const std::vector<Request>& Requests() const;
  const RequestConfiguration& configuration() const;
  int initializeCalls() const;
  std::vector<BannerView::Position> VisibleBanners() const;
  std::vector<std::string> Delivered() const;
  void ClearDelivered();
  int CallbacksPostedFromOtherThreads() const;

  // Once a frame: settles what is due and keeps the banner strips in step.
  void Tick();

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
