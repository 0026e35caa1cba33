#pragma once
// The root of the engine's own interface elements (RectTransform, ImageElement, Text, Slider,
// Button): a screen overlay drawn over the cameras and the widget toolkit, in layout units.
// The canvas covers the interface's area (UiSystem::InterfaceArea: the screen, or a centred
// column of it on a screen wider than 480 : 800). It is as wide as its reference width (480 by
// default) and as high as the area's aspect makes it (matching the width; `matchWidthOrHeight` 1 matches the height instead),
// centred on its object's origin: a child at local (0, −height/2) sits on the bottom edge.
// Canvases draw in ascending sorting order; within one, elements draw in hierarchy order
// (a parent before its children, siblings in order) and the last drawn is hit first.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  Vector2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in its units, and its rectangle around its origin.
  Vector2 size() const;
  Rect rect() const;
  // Canvas units (from its origin) to the draw list's layout space, and screen pixels back.
  Vector2 CanvasToLayout(Vector2 p) const;
  Vector2 ScreenToCanvas(Vector2 screen) const;
  uint64_t creationOrder() const { return seq_; }

  // Keeps every element's anchored position when the canvas changes size.
  void Refresh();

  int ExecutionOrder() const override { return -10000; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Vector2 reference_{480, 800};
  float match_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
