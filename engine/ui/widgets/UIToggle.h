#pragma once
// An on/off switch: a tap flips it (unless clicks are turned off, for a toggle that only shows
// a state the game keeps), its active widget shows while it is on, and its change handlers hear
// every change. Toggles of the same non-zero group are exclusive: turning one on turns the
// others off.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIEventReceiver.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

class UIToggle : public Behaviour, public UIEventReceiver {
 public:
  using Handler = std::function<void(bool value)>;

  UIToggle() = default;
  UIToggle(const UIToggle&) = default;

  bool value() const { return value_; }
  // Sets the state; the handlers run when it changed and `notify` is true.
  void Set(bool value, bool notify = true);
  void SetValue(bool value) { Set(value); }
  int group() const { return group_; }
  void SetGroup(int g) { group_ = g; }
  bool clickToggles() const { return clickToggles_; }
  void SetClickToggles(bool on) { clickToggles_ = on; }
  UIWidget* activeSprite() const { return activeSprite_.get(); }
  void SetActiveSprite(UIWidget* w);
  void AddOnChange(Handler h);

  void OnClick() override;
  void Start() override { CheckTappable(gameObject(), "toggle"); }
  void OnEnable() override { UpdateLook(); }

 private:
  void UpdateLook();

  bool value_ = false;
  int group_ = 0;
  bool clickToggles_ = true;
  Ref<UIWidget> activeSprite_;
  std::vector<Handler> handlers_;
};

}  // namespace engine
