#pragma once
// A screen for tests: a density reading and a safe area the test sets, and a record of the
// sleep setting and of quits. A quit also stops a headless main loop.

#include <optional>

#include "engine/device/ScreenService.h"

namespace engine {

class ScriptedScreen : public ScreenService {
 public:
  float DpiReading() const override { return dpi_; }
  Rect SafeArea(int width, int height) const override {
    return safeArea_ ? *safeArea_ : Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  void SetNeverSleep(bool never) override { neverSleep_ = never; }
  void Quit() override;

  void SetDpiReading(float dpi) { dpi_ = dpi; }
  void SetSafeArea(const Rect& area) { safeArea_ = area; }
  bool neverSleep() const { return neverSleep_; }
  int quits() const { return quits_; }

 private:
  float dpi_ = 160;
  std::optional<Rect> safeArea_;
  bool neverSleep_ = false;
  int quits_ = 0;
};

}  // namespace engine
