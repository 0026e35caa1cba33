#pragma once
// What interstitials and rewarded advertisements share: whether one can be shown, and the
// callbacks of its showing, called on the main loop at the start of a frame after each event.
// A destroyed advertisement calls nothing more.

#include <functional>

#include "engine/ads/AdError.h"
#include "engine/ads/AdValue.h"

namespace engine {

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void(const AdValue&)> onPaid;

  // Loaded, not shown yet and not destroyed.
  virtual bool CanShow() const = 0;
  virtual void Destroy() = 0;
};

}  // namespace engine
