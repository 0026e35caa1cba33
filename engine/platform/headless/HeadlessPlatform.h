#pragma once
// No window, no devices: frames are a fixed step (1/60 s unless told), the screen a fixed size.

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  bool Headless() const override { return true; }
  bool PumpEvents() override { return !quit_; }
  void RequestQuit() override { quit_ = true; }
  double FrameSeconds() override { return frameSeconds_; }
  void EndFrame(int) override {}
  ScreenSize Screen() const override { return screen_; }
  void SetScreen(ScreenSize size) override { screen_ = size; }
  std::filesystem::path ExecutableDir() const override;
  std::filesystem::path DefaultDataDir() const override;

  void SetFrameSeconds(double s) { frameSeconds_ = s; }
  double frameSeconds() const { return frameSeconds_; }

 private:
  double frameSeconds_ = 1.0 / 60.0;
  ScreenSize screen_{};
  bool quit_ = false;
};

}  // namespace engine
