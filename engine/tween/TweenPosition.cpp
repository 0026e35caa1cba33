/*
 * Moves the object along a straight line, and can start such a move from wherever the object
 * stands.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenPosition::OnUpdate(float f, bool) {
  Vector3 p = from + (to - from) * f;
  if (worldSpace) transform()->SetPosition(p);
  else transform()->SetLocalPosition(p);
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 position, bool world) {
  if (!go) return nullptr;
  auto* t = go->GetComponent<TweenPosition>();
  if (!t) t = go->AddComponent<TweenPosition>();
  t->worldSpace = world;
  t->from = world ? go->transform()->position() : go->transform()->localPosition();
  t->to = position;
  t->duration = duration;
  // Sample only shows the end position: the finished handlers are not called on this path, and
  // disabling stops further advances.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
    return t;
  }
  t->ResetToBeginning();
  t->PlayForward();
  return t;
}

}  // namespace engine
