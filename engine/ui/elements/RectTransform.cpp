/*
 * Computes rectangles on demand from the parent chain: rect() asks parentRect(), which asks the
 * parent's rect(), up to the canvas. Only anchors, pivot, size delta and the Transform's local
 * position are stored; anchored position and offsets are derived from them. Setters therefore
 * write back a local position or size delta, and Sync corrects the position when the parent
 * rectangle differs from the last one seen.
 */
#include "engine/ui/elements/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/elements/Canvas.h"

namespace engine {

// A parent with neither a RectTransform nor a Canvas gives an empty rectangle, so the size is then
// just the size delta.
Rect RectTransform::parentRect() const {
  Transform* parent = transform()->parent();
  if (!parent) return {};
  GameObject* pg = parent->gameObject();
  if (auto* prt = pg->GetComponent<RectTransform>()) return prt->rect();
  if (auto* canvas = pg->GetComponent<Canvas>()) return canvas->rect();
  return {};
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

// Anchors 0 to 1 across a 480 wide parent with a size delta of -20 give a width of 460.
Vector2 RectTransform::SizeIn(const Rect& p) const {
  return (anchorMax_ - anchorMin_) * Vector2(p.width, p.height) + sizeDelta_;
}

// The pivot picks a point between the two anchors: with x anchors 0 and 1 on a parent from -240 to
// 240, pivot 0.5 gives 0.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
  Vector2 aMin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  Vector2 aMax{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  return aMin + (aMax - aMin) * pivot_;
}

Rect RectTransform::rect() const {
  Vector2 s = SizeIn(parentRect());
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const { return transform()->localPosition(); }
void RectTransform::SetLocalPosition(Vector3 p) { transform()->SetLocalPosition(p); }

Vector2 RectTransform::anchoredPosition() const {
  return Vector2(transform()->localPosition()) - AnchorReference(parentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  Vector2 local = AnchorReference(parentRect()) + p;
  transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
}

void RectTransform::SetAnchorMin(Vector2 a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 a) { SetAnchors(anchorMin_, a); }

void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
  // Read before the anchors change, because the reference point it is measured from moves with
  // them.
  Vector2 keep = anchoredPosition();
  anchorMin_ = mn;
  anchorMax_ = mx;
  SetAnchoredPosition(keep);
}

// With both anchors at one point the reference ignores the pivot, so the object stays put and its
// rectangle shifts around it.
void RectTransform::SetPivot(Vector2 p) {
  Vector2 keep = anchoredPosition();
  pivot_ = p;
  SetAnchoredPosition(keep);
}

Vector2 RectTransform::offsetMin() const {
  Rect p = parentRect();
  Vector2 s = SizeIn(p);
  Vector2 rectMin = Vector2(transform()->localPosition()) - pivot_ * s;
  return rectMin - Vector2(p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height);
}

Vector2 RectTransform::offsetMax() const {
  Rect p = parentRect();
  Vector2 s = SizeIn(p);
  Vector2 rectMax = Vector2(transform()->localPosition()) + (Vector2(1, 1) - pivot_) * s;
  return rectMax - Vector2(p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height);
}

// Moves the bottom-left corner and holds the top-right. On a parent from -240 to 240, fully
// stretched and centred, an x offset of 20 puts the left edge at -220: width 460, size delta -20,
// local x 10.
void RectTransform::SetOffsetMin(Vector2 v) {
  Rect p = parentRect();
  Vector2 s = SizeIn(p);
  Vector2 local = Vector2(transform()->localPosition());
  Vector2 rectMax = local + (Vector2(1, 1) - pivot_) * s;
  Vector2 rectMin = Vector2(p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height) + v;
  Vector2 size = rectMax - rectMin;
  sizeDelta_ = size - (anchorMax_ - anchorMin_) * Vector2(p.width, p.height);
  Vector2 pos = rectMin + pivot_ * size;
  transform()->SetLocalPosition({pos.x, pos.y, transform()->localPosition().z});
}

// The mirror case: the bottom-left corner stays, and a negative value pulls the top-right corner
// inwards from its anchor.
void RectTransform::SetOffsetMax(Vector2 v) {
  Rect p = parentRect();
  Vector2 s = SizeIn(p);
  Vector2 local = Vector2(transform()->localPosition());
  Vector2 rectMin = local - pivot_ * s;
  Vector2 rectMax = Vector2(p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height) + v;
  Vector2 size = rectMax - rectMin;
  sizeDelta_ = size - (anchorMax_ - anchorMin_) * Vector2(p.width, p.height);
  Vector2 pos = rectMin + pivot_ * size;
  transform()->SetLocalPosition({pos.x, pos.y, transform()->localPosition().z});
}

void RectTransform::SetSize(Vector2 size) {
  // The anchors' span is taken off first: a width of 300 when stretched over 480 stores -180.
  sizeDelta_ = size - (anchorMax_ - anchorMin_) * Vector2(parentRect().width, parentRect().height);
}

void RectTransform::Sync() {
  Rect p = parentRect();
  // The first call only records the parent rectangle, as there is no earlier one to measure
  // against.
  if (synced_ && !(p == lastParent_)) {
    // Keep the anchored position against the old parent rectangle.
    Vector2 anchored = Vector2(transform()->localPosition()) - AnchorReference(lastParent_);
    // For a bottom anchor, a parent growing from 800 to 900 high moves the reference from -400 to
    // -450, so a local y of -350 becomes -400 and stays 50 above the edge.
    Vector2 local = AnchorReference(p) + anchored;
    transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
  }
  lastParent_ = p;
  synced_ = true;
}

}  // namespace engine
