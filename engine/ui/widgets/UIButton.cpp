/*
 * Turns press and click events into a look on a target widget and calls to the stored handlers.
 * Each event or setter that affects the state updates the flags first and then calls UpdateLook,
 * which derives tint, grey and sprite from them afresh. Disabled takes precedence over pressed
 * throughout.
 */
#include "engine/ui/widgets/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UISprite.h"

namespace engine {

void UIButton::AddOnClick(Handler h) {
  // Empty handlers are dropped here, because calling an empty std::function throws.
  if (h) handlers_.push_back(std::move(h));
}

void UIButton::SetOnClick(Handler h) {
  handlers_.clear();
  AddOnClick(std::move(h));
}

UIWidget* UIButton::tweenTarget() const {
  if (UIWidget* w = target_.get()) return w;
  if (auto* s = gameObject()->GetComponent<UISprite>()) return s;
  if (auto* s = gameObject()->GetComponentInChildren<UISprite>(true)) return s;
  return gameObject()->GetComponent<UIWidget>();
}

// Null when the target is another kind of widget; such a button shows its state by tint and grey
// alone.
UISprite* UIButton::TargetSprite() const { return dynamic_cast<UISprite*>(tweenTarget()); }

void UIButton::Awake() {
  // Must come before UpdateLook, which may put the disabled sprite in place of the name to be
  // remembered.
  if (normalSprite_.empty())
    if (UISprite* s = TargetSprite()) normalSprite_ = s->spriteName();
  UpdateLook();
}

void UIButton::SetNormalSprite(const std::string& name) {
  normalSprite_ = name;
  UpdateLook();
}

void UIButton::SetIsEnabled(bool on) {
  isEnabled_ = on;
  if (!on) pressed_ = false;
  UpdateLook();
}

void UIButton::OnPress(bool p) {
  pressed_ = p && isEnabled_;
  UpdateLook();
}

void UIButton::OnClick() {
  if (!isEnabled_ || !isActiveAndEnabled()) return;
  Click();
}

void UIButton::Click() {
  if (!isEnabled_) return;
  // Handlers may add, replace or clear handlers while they run; the copy keeps this loop valid,
  // and changes take effect from the next click.
  auto snapshot = handlers_;
  GameObject* self = gameObject();
  for (auto& h : snapshot) h(self);
}

void UIButton::OnDisable() {
  pressed_ = false;
  // Clears the tint and grey so the widget isn't left darkened or greyed when the button stops
  // running.
  if (UIWidget* w = tweenTarget()) {
    w->SetStateTint(Color::white);
    w->SetStateGrey(0);
  }
}

void UIButton::UpdateLook() {
  UIWidget* w = tweenTarget();
  if (!w) return;
  if (!isEnabled_) {
    w->SetStateTint(Color::white);
    w->SetStateGrey(0.5f);
  } else if (pressed_) {
    w->SetStateTint(Color(0.85f, 0.85f, 0.85f, 1));
    w->SetStateGrey(0);
  } else {
    w->SetStateTint(Color::white);
    w->SetStateGrey(0);
  }
  if (UISprite* s = TargetSprite()) {
    // A state without a sprite of its own falls back to the normal one, and with no normal name
    // either the widget's picture is left alone.
    const std::string& name = !isEnabled_ && !disabledSprite_.empty() ? disabledSprite_
                              : pressed_ && !pressedSprite_.empty()   ? pressedSprite_
                                                                      : normalSprite_;
    if (!name.empty()) s->SetSpriteName(name);
  }
}

}  // namespace engine
