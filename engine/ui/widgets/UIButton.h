#pragma once
// A button on a widget's object. A tap (press and release over the button) calls its click
// handlers with the pressed object, after the press has shown: pressed buttons darken by 15 %
// and sink 2 units with everything on them; disabled buttons are greyed out, take no taps and
// let them through. The look is shown on the target widget (the sprite on the object, else the
// first sprite below it); its picture is the normal sprite, or the pressed and disabled
// sprites when those are set.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIEventReceiver.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

class UISprite;

class UIButton : public Behaviour, public UIEventReceiver {
 public:
  using Handler = std::function<void(GameObject* pressed)>;

  UIButton() = default;
  UIButton(const UIButton&) = default;

  void AddOnClick(Handler handler);
  void SetOnClick(Handler handler);  // replaces every handler
  void ClearOnClick() { handlers_.clear(); }
  int handlerCount() const { return static_cast<int>(handlers_.size()); }

  bool isEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool on);
  bool isPressed() const { return pressed_; }

  UIWidget* tweenTarget() const;
  void SetTweenTarget(UIWidget* w) { target_ = w; }
  const std::string& normalSprite() const { return normalSprite_; }
  void SetNormalSprite(const std::string& name);
  void SetPressedSprite(const std::string& name) { pressedSprite_ = name; }
  void SetDisabledSprite(const std::string& name) { disabledSprite_ = name; }
  float sinkUnits() const { return sink_; }
  void SetSinkUnits(float s) { sink_ = s; }

  // Runs the click handlers as a tap would (the button must be enabled).
  void Click();

  void OnPress(bool pressed) override;
  void OnClick() override;
  bool WantsHits() const override { return isEnabled_; }

  void Awake() override;
  void Start() override { CheckTappable(gameObject(), "button"); }
  void OnEnable() override { UpdateLook(); }
  void OnDisable() override;

 private:
  void UpdateLook();
  UISprite* TargetSprite() const;

  std::vector<Handler> handlers_;
  Ref<UIWidget> target_;
  std::string normalSprite_, pressedSprite_, disabledSprite_;
  bool isEnabled_ = true;
  bool pressed_ = false;
  float sink_ = 2;
};

}  // namespace engine
