#include "Util/PlayerPrefsKey.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"

void PlayerPrefsKey::UpdateBannerHeight(float heightInPixel) {
  if (heightInPixel == 0) return;
  float h = static_cast<float>(engine::Screen::height());
  float w = static_cast<float>(engine::Screen::width());
  if (h <= 0 || w <= 0) {
    engine::Log::Warning("PlayerPrefsKey: the screen has no size; the banner height stays as it was");
    return;
  }
  AlreadySetBanner = true;
  // The banner's pixels scaled to a layout 480 units wide.
  BannerHeight = (h / (w / 480.0f)) * heightInPixel / h;
  BannerHeightChanged.Raise();
}
