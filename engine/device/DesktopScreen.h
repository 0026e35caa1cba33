#pragma once
// The desktop's screen: the window platform's density reading, the whole window as the safe
// area, the screen saver held off while the game asks for it, and quitting through the
// platform's quit event.

#include "engine/device/ScreenService.h"

namespace engine {

class DesktopScreen : public ScreenService {
 public:
  float DpiReading() const override;
  Rect SafeArea(int width, int height) const override { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
  void SetNeverSleep(bool never) override;
  void Quit() override;
};

}  // namespace engine
