#pragma once
// The rectangle of an interface element, beside its object's Transform. Its parent's rectangle
// (the canvas's at the top) and its anchors decide where it lies:
// - anchorMin and anchorMax are fractions of the parent's rectangle; the rectangle's size is
//   the anchors' span plus sizeDelta;
// - pivot is the point of the rectangle (fractions from its bottom-left) at the object's
//   origin; the Transform's local position is that point relative to the parent's pivot;
// - anchoredPosition is the pivot relative to the anchors' reference point;
// - offsetMin and offsetMax are the bottom-left and top-right corners relative to the anchors
//   (offsetMax is the "top offset" of a stretched element).
// When the parent changes size (another screen), the anchored position and size delta are
// kept, as a layout would.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

class RectTransform : public Behaviour {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // These keep the anchored position.
  void SetAnchorMin(Vector2 a);
  void SetAnchorMax(Vector2 a);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 p);
  void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Width and height, keeping the anchors.
  void SetSize(Vector2 size);

  // The rectangle in the element's own space (around its pivot), and the parent's in its own.
  Rect rect() const;
  Rect parentRect() const;
  Canvas* canvas() const;

  // Keeps the anchored position after a change of the parent's size (called by the canvas).
  void Sync();

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  Vector2 SizeIn(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  bool synced_ = false;
  Rect lastParent_;
};

}  // namespace engine
