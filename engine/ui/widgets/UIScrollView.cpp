/*
 * Scrolls by moving the panel's transform and shifting its clip offset the opposite way, so the
 * window stays still while the content moves. Drag events move the content directly and build up a
 * velocity. After release, LateUpdate spends that velocity and pulls the content back to the
 * limits given by ConstrainOffset. Every move goes through MoveRelative, which keeps position and
 * clip offset in step.
 */
#include "engine/ui/widgets/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

UIPanel* UIScrollView::panel() const { return gameObject()->GetComponent<UIPanel>(); }

void UIScrollView::Start() {
  startPosition_ = transform()->localPosition();
  if (UIPanel* p = panel()) startClipOffset_ = p->clipOffset();
  started_ = true;
}

Vector3 UIScrollView::Filter(Vector3 v) const {
  if (movement == Movement::Horizontal) v.y = 0;
  if (movement == Movement::Vertical) v.x = 0;
  v.z = 0;
  return v;
}

Rect UIScrollView::ContentBounds() const {
  bool any = false;
  Vector2 lo{0, 0}, hi{0, 0};
  Matrix4 toPanel = transform()->worldToLocalMatrix();
  for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>()) {
    // A widget on the panel's own object, such as a backdrop, is not content and would distort the
    // bounds.
    if (w->gameObject() == gameObject()) continue;
    for (const Vector3& c : w->worldCorners()) {
      Vector2 p = Vector2(toPanel * Vector4(c, 1));
      // The first corner seeds both limits; starting from (0, 0) would stretch the bounds to the
      // origin. With no widgets the result is an empty rectangle there.
      if (!any) {
        lo = hi = p;
        any = true;
      }
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 UIScrollView::ConstrainOffset() const {
  UIPanel* p = panel();
  if (!p) return {0, 0};
  Rect clip = p->ClipRect(), content = ContentBounds();
  Vector2 off{0, 0};
  // Short content is aligned to the top. Taller content only has a gap closed: with a clip from
  // -150 to 150 and content from -100 to 300, the bottom gap gives off.y = -50.
  if (content.height <= clip.height) off.y = clip.yMax() - content.yMax();
  else if (content.yMax() < clip.yMax()) off.y = clip.yMax() - content.yMax();
  else if (content.y > clip.y) off.y = clip.y - content.y;
  if (content.width <= clip.width) off.x = clip.x - content.x;
  else if (content.x > clip.x) off.x = clip.x - content.x;
  else if (content.xMax() < clip.xMax()) off.x = clip.xMax() - content.xMax();
  Vector3 f = Filter({off.x, off.y, 0});
  return {f.x, f.y};
}

void UIScrollView::MoveRelative(Vector3 delta) {
  delta = Filter(delta);
  Transform* t = transform();
  t->SetLocalPosition(t->localPosition() + delta);
  if (UIPanel* p = panel()) {
    Vector3 s = t->localScale();
    // The delta is in parent space but the clip offset is in local space, hence the division: at
    // scale 2, a move of 10 shifts the clip by -5. A zero scale gives no shift.
    Vector2 local{s.x != 0 ? delta.x / s.x : 0, s.y != 0 ? delta.y / s.y : 0};
    p->SetClipOffset(p->clipOffset() - local);
  }
}

void UIScrollView::ResetPosition() {
  // Before Start has run there is no recorded position to return to.
  if (!started_) return;
  transform()->SetLocalPosition(startPosition_);
  if (UIPanel* p = panel()) p->SetClipOffset(startClipOffset_);
  velocity_ = {0, 0, 0};
}

void UIScrollView::OnDragStart() {
  dragging_ = true;
  velocity_ = {0, 0, 0};
}

void UIScrollView::OnDrag(Vector2 delta) {
  UICamera* cam = UICamera::main();
  if (!cam) return;
  Vector2 now = UICamera::lastEventPosition();
  Vector3 w1 = cam->ScreenToWorldPoint({now.x, now.y, 0});
  Vector3 w0 = cam->ScreenToWorldPoint({now.x - delta.x, now.y - delta.y, 0});
  Transform* parent = transform()->parent();
  // The w of 0 transforms a direction, so the parent's rotation and scale apply but its position
  // does not.
  Vector3 d = parent ? Vector3(parent->worldToLocalMatrix() * Vector4(w1 - w0, 0)) : (w1 - w0);
  MoveRelative(d);
  float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
  // Averaging with the previous velocity smooths uneven drag events; the 1 ms floor on dt avoids
  // dividing by zero.
  velocity_ = velocity_ * 0.5f + Filter(d) / dt * 0.5f;
}

void UIScrollView::OnDragEnd() { dragging_ = false; }

void UIScrollView::LateUpdate() {
  // Limits are not enforced during a drag, so the content can be pulled past its edge until
  // release.
  if (dragging_) return;
  float dt = Time::unscaledDeltaTime();
  if (glm::length(velocity_) > 1) {
    MoveRelative(velocity_ * dt);
    // Exponential decay makes the glide slow down at the same rate whatever the frame rate.
    velocity_ *= std::exp(-8 * dt);
  } else {
    velocity_ = {0, 0, 0};
  }
  if (!restrictWithinPanel) return;
  Vector2 off = ConstrainOffset();
  if (glm::length(off) < 0.01f) return;
  // Once out of bounds the glide ends, otherwise it would work against the spring.
  velocity_ = {0, 0, 0};
  Vector3 s = transform()->localScale();
  float k = 1 - std::exp(-13 * dt);
  Vector3 step{off.x * s.x * k, off.y * s.y * k, 0};
  // Within half a unit the remainder is taken in one step, as the easing alone would only approach
  // the edge.
  if (glm::length(off) < 0.5f) step = {off.x * s.x, off.y * s.y, 0};
  MoveRelative(step);
}

}  // namespace engine
