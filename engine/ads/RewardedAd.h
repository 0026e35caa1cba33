#pragma once

#include <functional>

#include "engine/ads/AdReward.h"
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen advertisement that grants a reward when watched to the end.
class RewardedAd : public FullScreenAd {
 public:
  // `onReward` comes only when the advertisement was watched to the end; an advertisement that
  // cannot be shown reports onFailedToShow.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

}  // namespace engine
