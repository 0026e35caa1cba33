#pragma once
// A panel groups the widgets below it: its alpha multiplies theirs, its depth orders them
// against other panels (a higher depth draws on top and is hit first, whatever the widgets'
// own depths), and it may clip them to a rectangle (scroll views). A widget belongs to the
// nearest panel at or above its object; widgets under no panel count as a panel of depth 0.
// A disabled panel hides its widgets.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class UIPanel : public Behaviour {
 public:
  enum class Clipping { None, Clip };

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
  float finalAlpha() const;
  int depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }

  Clipping clipping() const { return clipping_; }
  void SetClipping(Clipping c) { clipping_ = c; }
  // The clip rectangle in the panel's local space: centre (x, y) and size (z, w).
  Vector4 baseClipRegion() const { return clipRegion_; }
  void SetBaseClipRegion(Vector4 r) { clipRegion_ = r; }
  // Moves the clip rectangle in local space (a scroll view moves the panel and the clip back).
  Vector2 clipOffset() const { return clipOffset_; }
  void SetClipOffset(Vector2 o) { clipOffset_ = o; }
  // The clip rectangle with its offset, in local space.
  Rect ClipRect() const;
  // True when a local point of the panel lies inside the clip (always when not clipping).
  bool IsInsideClip(Vector3 localPoint) const;
  uint64_t creationOrder() const { return seq_; }

  // The nearest enclosing panel above this one (null when none).
  UIPanel* parentPanel() const;

 private:
  float alpha_ = 1;
  int depth_ = 0;
  Clipping clipping_ = Clipping::None;
  Vector4 clipRegion_{0, 0, 300, 300};
  Vector2 clipOffset_{0, 0};
};

}  // namespace engine
