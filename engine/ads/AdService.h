#pragma once
// The first advertising service: banners, interstitials and rewarded advertisements. Every
// callback it makes runs on the main loop at the start of a later frame, never inside the call
// that caused it, even where the service works on other threads.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSize.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RequestConfiguration.h"
#include "engine/ads/RewardedAd.h"

namespace engine {

class AdService {
 public:
  template <class Ad>
  using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

  virtual ~AdService() = default;
  // The running world's service.
  static AdService& Get();

  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Hands work to the main loop: it runs at the start of the next frame.
  static void RunOnMainLoop(std::function<void()> action);

  // The anchored adaptive banner size for the current orientation; `width` in
  // density-independent units, or AdSize::FullWidth.
  virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                   BannerView::Position position) = 0;
  // The callback gets an advertisement, an error, or (rarely) neither.
  virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                LoadCallback<InterstitialAd> callback) = 0;
  virtual void LoadRewarded(const std::string& unitId, const AdRequest& request,
                            LoadCallback<RewardedAd> callback) = 0;
};

}  // namespace engine
