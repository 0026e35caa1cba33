#pragma once
// The screen as the game reads it: size in pixels, density, the safe area, orientation and
// the sleep setting.
//
// - dpi(): a reading of 0 or less (the device does not know) is reported as 160.
// - SetOrientation: a change between portrait and landscape swaps width() and height() from
//   the next frame; orientation() reads the new value at once.
// - SetSleepTimeout(Screen::NeverSleep) keeps the screen from dimming or sleeping.
// - resized() is raised at the start of the first frame that sees a new size (a window resize,
//   an orientation swap), before that frame's Start and Update; whatever fits itself to the
//   screen subscribes (weakly) and fits itself again there.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

class Screen {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  static int width();
  static int height();
  static float dpi();
  // Pixels from the bottom-left; the whole screen where nothing covers it.
  static Rect safeArea();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
  // The running world's resize event (an event that is never raised when no world runs).
  static Event<>& resized();
};

}  // namespace engine
