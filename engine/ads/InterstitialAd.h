#pragma once

#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen advertisement between two moments of play.
class InterstitialAd : public FullScreenAd {
 public:
  // An advertisement that cannot be shown reports onFailedToShow.
  virtual void Show() = 0;
};

}  // namespace engine
