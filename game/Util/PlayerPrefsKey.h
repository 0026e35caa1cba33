#pragma once
// Run-time values the interface and the advertising code share for the whole run: the screen's
// safe area, the top banner's height in layout units (a layout 480 units wide) and the placement
// name of the rewarded video. Despite the name nothing here is written to the preference store.
//
// The banner height starts as an estimate and is replaced at most once per run, by the measured
// height of the first top banner that loads (UpdateBannerHeight). Whatever places interface
// containers below the banner subscribes to BannerHeightChanged and places them again when it is
// raised.
//
// "The screen" here is the interface's part of it (engine::UiSystem::InterfaceArea: the whole
// screen, or the centred column of a screen wider than the 480 x 800 layout). When the screen
// changes size, FitToScreen stores the new safe area and gives the banner's height in layout
// units again for the new width (from the measured pixels once a banner has been measured, from
// the estimate before).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessStatic.h"

class PlayerPrefsKey : public engine::Behaviour {
 public:
  static inline engine::ProcessStatic<std::string> rewardedVideoZone{"rewardedVideoZone"};
  // Pixels from the bottom-left, stored by the splash screen.
  static inline engine::ProcessStatic<engine::Rect> SafeArea{engine::Rect{0, 0, 480, 800}};
  static inline engine::ProcessStatic<float> BannerHeight{50.0f};
  // The measured banner height has been applied.
  static inline engine::ProcessStatic<bool> AlreadySetBanner{false};

  // Raised after a measured banner height has been applied, once per run at most; the layout's
  // containers subscribe to be placed again. Subscriptions are weak.
  static inline engine::Event<> BannerHeightChanged;

  // Applies the measured height of the top banner, in pixels; 0 changes nothing.
  static void UpdateBannerHeight(float heightInPixel);
  // Fits the safe area and the banner height to the present screen, once per new size: the
  // resize handlers of the layout call it before they place anything.
  static void FitToScreen();

 private:
  // The measured banner's pixels (0 until one is applied) and the size last fitted to.
  static inline engine::ProcessStatic<float> bannerPixels_{0.0f};
  static inline engine::ProcessStatic<int> fittedWidth_{0}, fittedHeight_{0};
};
