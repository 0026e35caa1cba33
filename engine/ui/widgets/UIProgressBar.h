#pragma once
// A bar showing a value from 0 to 1 (kept within that range): its foreground widget is filled
// (a filled sprite's fill amount) or cut (any other widget's drawn region) to the value, in the
// bar's direction. Change handlers hear every change of the value.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

class UIProgressBar : public Behaviour {
 public:
  enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  using Handler = std::function<void(float value)>;

  UIProgressBar() = default;
  UIProgressBar(const UIProgressBar&) = default;

  float value() const { return value_; }
  void Set(float value, bool notify = true);
  void SetValue(float value) { Set(value); }
  // 0 or 1: continuous; n ≥ 2: the value snaps to n evenly spaced steps.
  int numberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int n) { steps_ = n; }
  FillDirection fillDirection() const { return direction_; }
  void SetFillDirection(FillDirection d);
  UIWidget* foregroundWidget() const { return foreground_.get(); }
  void SetForegroundWidget(UIWidget* w);
  UIWidget* backgroundWidget() const { return background_.get(); }
  void SetBackgroundWidget(UIWidget* w) { background_ = w; }
  void AddOnChange(Handler h);

  void OnEnable() override { ForceUpdate(); }
  // Shows the current value on the foreground.
  virtual void ForceUpdate();

 protected:
  float value_ = 1;
  int steps_ = 0;
  FillDirection direction_ = FillDirection::LeftToRight;
  Ref<UIWidget> foreground_, background_;
  std::vector<Handler> handlers_;
};

}  // namespace engine
