/*
 * Holds a switch state and keeps its group exclusive by searching all toggles whenever one turns
 * on.
 */
#include "engine/ui/widgets/UIToggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void UIToggle::SetActiveSprite(UIWidget* w) {
  activeSprite_ = w;
  UpdateLook();
}

void UIToggle::AddOnChange(Handler h) {
  if (h) handlers_.push_back(std::move(h));
}

void UIToggle::Set(bool v, bool notify) {
  if (v == value_) {
    UpdateLook();
    return;
  }
  value_ = v;
  if (v && group_ != 0) {
    // The nested Set(false) cannot recurse further. The others' handlers run before this toggle's
    // own, and value_ is already set, so they see the new choice.
    for (UIToggle* other : Object::FindObjectsOfType<UIToggle>())
      if (other != this && other->group_ == group_ && other->value_) other->Set(false, notify);
  }
  UpdateLook();
  if (notify) {
    auto snapshot = handlers_;
    // Running a copy lets handlers register more handlers.
    for (auto& h : snapshot) h(value_);
  }
}

void UIToggle::OnClick() {
  if (!clickToggles_ || !isActiveAndEnabled()) return;
  // In a group one toggle stays on: tapping the one that is on keeps it on.
  if (group_ != 0 && value_) return;
  Set(!value_);
}

void UIToggle::UpdateLook() {
  if (UIWidget* w = activeSprite_.get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace engine
