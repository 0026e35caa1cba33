/*
 * Passes each pointer event of an object on to the closure set for it, adding the object itself as
 * first argument; events without a closure are ignored.
 */
#include "engine/ui/widgets/UIEventListener.h"

#include "engine/core/GameObject.h"

namespace engine {

// Repeated calls share one listener, so assigning a closure replaces the one an earlier caller
// set. Null in gives null out.
UIEventListener* UIEventListener::Get(GameObject* go) {
  if (!go) return nullptr;
  if (auto* l = go->GetComponent<UIEventListener>()) return l;
  return go->AddComponent<UIEventListener>();
}

// Each handler is copied before the call, so a handler may replace itself.
void UIEventListener::OnPress(bool p) {
  if (auto f = onPress) f(gameObject(), p);
}
void UIEventListener::OnClick() {
  if (auto f = onClick) f(gameObject());
}
void UIEventListener::OnDragStart() {
  if (auto f = onDragStart) f(gameObject());
}
void UIEventListener::OnDrag(Vector2 d) {
  if (auto f = onDrag) f(gameObject(), d);
}
void UIEventListener::OnDragEnd() {
  if (auto f = onDragEnd) f(gameObject());
}
void UIEventListener::OnDrop(GameObject* dragged) {
  if (auto f = onDrop) f(gameObject(), dragged);
}
void UIEventListener::OnSelect(bool s) {
  if (auto f = onSelect) f(gameObject(), s);
}

}  // namespace engine
