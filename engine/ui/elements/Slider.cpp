/*
 * Funnels value changes through Set, which limits the value, moves the fill and handle, then runs
 * the handlers. Presses and drags take the same path after SetFromScreen turns the pointer's place
 * into a fraction of the track. The visuals are expressed purely as anchors, so they follow the
 * parent's size without another update.
 */
#include "engine/ui/elements/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/widgets/UICamera.h"

namespace engine {

float Slider::Clamp(float v) const {
  v = Mathf::Clamp(v, min_, max_);
  if (whole_) v = std::round(v);
  return v;
}

// An empty range reads as 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) {
    // Handlers run from a copy, so one that adds another does not disturb the loop; the newcomer
    // first runs at the next change.
    auto snapshot = handlers_;
    for (auto& h : snapshot) h(value_);
  }
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetRange(float mn, float mx) {
  // Ends given in reverse are swapped, which Clamp relies on.
  min_ = std::min(mn, mx);
  max_ = std::max(mn, mx);
  // Re-limits the value and notifies if it moved: 8 under a new range of 0 to 5 becomes 5.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::AddOnValueChanged(Handler h) {
  if (h) handlers_.push_back(std::move(h));
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  if (RectTransform* f = fill_.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    // At 0.25 a reversed fill spans 0.75 to 1, a forward one 0 to 0.25.
    if (reverse) mn[axis] = 1 - n;
    else mx[axis] = n;
    f->SetAnchors(mn, mx);
  }
  if (RectTransform* h = handle_.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    // Equal anchors on the sliding axis leave the handle's length to its size delta; across it,
    // the handle stretches.
    mn[axis] = mx[axis] = reverse ? 1 - n : n;
    h->SetAnchors(mn, mx);
  }
}

void Slider::OnPress(bool pressed) {
  if (pressed && interactable_) SetFromScreen(UICamera::lastEventPosition());
}

void Slider::OnDrag(Vector2) {
  // Uses the pointer's absolute place, not the delta, so drags gather no error.
  if (interactable_) SetFromScreen(UICamera::lastEventPosition());
}

void Slider::SetFromScreen(Vector2 screen) {
  // The area the fill spans: the fill's parent, else the slider itself.
  RectTransform* area = nullptr;
  if (RectTransform* f = fill_.get())
    if (Transform* p = f->transform()->parent()) area = p->gameObject()->GetComponent<RectTransform>();
  if (!area) area = gameObject()->GetComponent<RectTransform>();
  Canvas* canvas = area ? area->canvas() : nullptr;
  if (!area || !canvas) return;
  Vector2 c = canvas->ScreenToCanvas(screen);
  // Goes from canvas space through world space into the area's own, so moved, scaled or rotated
  // parents are accounted for.
  Matrix4 toLocal = area->transform()->worldToLocalMatrix() * canvas->transform()->localToWorldMatrix();
  Vector3 local = Vector3(toLocal * Vector4(c.x, c.y, 0, 1));
  Rect r = area->rect();
  bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  float f = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) f = 1 - f;
  // On a track from -100 to 100, a local x of 50 gives 0.75, or 7.5 in a range of 0 to 10. Points
  // beyond the track give its ends.
  Set(min_ + (max_ - min_) * Mathf::Clamp01(f), true);
}

}  // namespace engine
