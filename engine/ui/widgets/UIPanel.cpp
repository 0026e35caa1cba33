/*
 * Multiplies alpha up the chain of enclosing panels and tests points against the clip rectangle.
 */
#include "engine/ui/widgets/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

float UIPanel::finalAlpha() const {
  float a = alpha_;
  for (UIPanel* p = parentPanel(); p; p = p->parentPanel()) a *= p->alpha();
  return a;
}

Rect UIPanel::ClipRect() const {
  // The region holds a centre and a size; the default (0, 0, 300, 300) without offset gives the
  // corner (-150, -150).
  return {clipRegion_.x + clipOffset_.x - clipRegion_.z / 2, clipRegion_.y + clipOffset_.y - clipRegion_.w / 2,
          clipRegion_.z, clipRegion_.w};
}

bool UIPanel::IsInsideClip(Vector3 p) const {
  if (clipping_ == Clipping::None) return true;
  Rect r = ClipRect();
  return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

UIPanel* UIPanel::parentPanel() const {
  Transform* parent = transform()->parent();
  // The search starts at the parent object, or the panel would find itself and finalAlpha would
  // loop forever.
  return parent ? ComponentKinds::FindInParent<UIPanel>(parent->gameObject()) : nullptr;
}

}  // namespace engine
