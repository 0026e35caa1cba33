/*
 * Keeps the banner's height in layout units matched to the measured banner and the interface's
 * width. The first measurement stores the raw pixels, which FitToScreen converts again after a
 * size change.
 */
#include "Util/PlayerPrefsKey.h"

#include "UI/UISplash.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiSystem.h"

void PlayerPrefsKey::UpdateBannerHeight(float heightInPixel) {
  if (heightInPixel == 0) return;
  const engine::Rect area = engine::UiSystem::InterfaceArea();
  float h = area.height;
  float w = area.width;
  if (h <= 0 || w <= 0) {
    engine::Log::Warning("PlayerPrefsKey: the screen has no size; the banner height stays as it was");
    return;
  }
  AlreadySetBanner = true;
  // The area's height cancels out below, leaving 480 x pixels / width: 90 pixels on an area 720
  // wide are 60 units.
  bannerPixels_ = heightInPixel;
  // The banner's pixels scaled to a layout 480 units wide.
  BannerHeight = (h / (w / 480.0f)) * heightInPixel / h;
  // Raised last, so that subscribers read the new height.
  BannerHeightChanged.Raise();
}

void PlayerPrefsKey::FitToScreen() {
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  if (sw == fittedWidth_ && sh == fittedHeight_) return;
  fittedWidth_ = sw;
  fittedHeight_ = sh;
  SafeArea = engine::Screen::safeArea();
  const engine::Rect area = engine::UiSystem::InterfaceArea();
  if (area.width <= 0 || area.height <= 0) return;
  if (AlreadySetBanner && bannerPixels_ > 0)
    BannerHeight = 480.0f * bannerPixels_ / area.width;
  else
    BannerHeight = UISplash::EstimateBannerHeight(area.width, area.height, engine::Screen::dpi());
}
