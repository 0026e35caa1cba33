#pragma once
// A banner of the first advertising service, anchored at the top or the bottom of the screen.
// Its callbacks are called on the main loop, at the start of a frame after the load settles.

#include <functional>

#include "engine/ads/AdError.h"
#include "engine/ads/AdRequest.h"

namespace engine {

class BannerView {
 public:
  enum class Position { Top, Bottom };
  virtual ~BannerView() = default;

  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;

  virtual void Load(const AdRequest& request) = 0;
  // Shown banners appear once loaded; hidden ones stay loaded.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The banner goes; no callback of it comes after this.
  virtual void Destroy() = 0;
  virtual float GetHeightInPixels() const = 0;
  virtual Position position() const = 0;
};

}  // namespace engine
