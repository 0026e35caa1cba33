/*
 * Maps a screen position to a value and a value back to a thumb position, both measured along the
 * same bar rectangle. Input goes through the inherited Set, which clamps, snaps and calls
 * ForceUpdate; the override there moves the thumb after the fill, so it shows the snapped value
 * and not the raw finger position.
 */
#include "engine/ui/widgets/UISlider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UICamera.h"

namespace engine {

void UISlider::SetThumb(Transform* t) {
  thumb_ = t;
  PlaceThumb();
}

// A widget on the slider's own object comes before the foreground.
UIWidget* UISlider::BarWidget() const {
  if (UIWidget* b = background_.get()) return b;
  if (UIWidget* own = gameObject()->GetComponent<UIWidget>()) return own;
  return foreground_.get();
}

void UISlider::OnEnable() { ForceUpdate(); }

void UISlider::ForceUpdate() {
  UIProgressBar::ForceUpdate();
  PlaceThumb();
}

void UISlider::OnPress(bool pressed) {
  if (pressed) SetFromScreen(UICamera::lastEventPosition());
}

void UISlider::OnDrag(Vector2) { SetFromScreen(UICamera::lastEventPosition()); }

void UISlider::SetFromScreen(Vector2 screen) {
  UICamera* cam = UICamera::main();
  UIWidget* bar = BarWidget();
  if (!cam || !bar) return;
  Vector3 local = bar->transform()->InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
  Rect r = bar->localRect();
  bool horizontal = direction_ == FillDirection::LeftToRight || direction_ == FillDirection::RightToLeft;
  // A bar without length gives 0 here instead of dividing by zero.
  float f = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  // For a RightToLeft bar from x = -100 to 100, a touch at 50 gives 0.75 and so the value 0.25. A
  // finger beyond either end is clamped by Set.
  if (direction_ == FillDirection::RightToLeft || direction_ == FillDirection::TopToBottom) f = 1 - f;
  Set(f);
}

void UISlider::PlaceThumb() {
  Transform* t = thumb_.get();
  UIWidget* bar = BarWidget();
  if (!t || !bar) return;
  Rect r = bar->localRect();
  bool horizontal = direction_ == FillDirection::LeftToRight || direction_ == FillDirection::RightToLeft;
  bool inverted = direction_ == FillDirection::RightToLeft || direction_ == FillDirection::TopToBottom;
  float f = inverted ? 1 - value_ : value_;
  Vector3 local = horizontal ? Vector3(r.x + r.width * f, r.center().y, 0) : Vector3(r.center().x, r.y + r.height * f, 0);
  Vector3 world = bar->transform()->TransformPoint(local);
  // The thumb may hang under any parent, so the point travels through world space. Its own z is
  // kept.
  Vector3 p = t->parent() ? t->parent()->InverseTransformPoint(world) : world;
  p.z = t->localPosition().z;
  t->SetLocalPosition(p);
}

}  // namespace engine
