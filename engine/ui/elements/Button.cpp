/*
 * Keeps the pressed and interactable state of a button and shows it on the target graphic: each
 * change ends in UpdateLook or, on disabling, in a plain reset.
 */
#include "engine/ui/elements/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/elements/Graphic.h"

namespace engine {

void Button::AddOnClick(Handler h) {
  if (h) handlers_.push_back(std::move(h));
}

Graphic* Button::targetGraphic() const {
  // When target_ yields none, the graphic on the same object is used.
  if (Graphic* g = target_.get()) return g;
  return gameObject()->GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* g) {
  target_ = g;
  UpdateLook();
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  UpdateLook();
}

void Button::OnPress(bool p) {
  pressed_ = p && interactable_;
  UpdateLook();
}

void Button::OnClick() {
  if (interactable_ && isActiveAndEnabled()) Click();
}

void Button::Click() {
  if (!interactable_) return;
  // Runs a copy, since a handler may add or clear handlers while the loop is going.
  auto snapshot = handlers_;
  for (auto& h : snapshot) h();
}

void Button::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic()) g->SetStateLook(Color::white, 0);
}

void Button::UpdateLook() {
  Graphic* g = targetGraphic();
  if (!g) return;
  if (!interactable_) g->SetStateLook(Color::white, 0.5f);
  else if (pressed_) g->SetStateLook(Color(0.85f, 0.85f, 0.85f, 1), 0);
  else g->SetStateLook(Color::white, 0);
}

}  // namespace engine
