#pragma once
// The base of everything the widget toolkit draws: a rectangle in its object's local space
// (layout units), placed by a pivot, with a colour, an alpha and a depth.
//
// - Size and pivot: the rectangle is width × height around the object's origin, the pivot
//   saying which point of it sits on the origin (Center by default).
// - Alpha: the widget's own alpha times that of every widget and panel above it; a widget whose
//   final alpha is (nearly) 0 is neither drawn nor hit.
// - Depth: within a panel, higher depths draw on top and are hit first; panels are ordered by
//   their own depth first (see UIPanel). Equal depths keep creation order.
// - Hits: widgets are not physics colliders. A widget takes part in the interface hit test
//   only when it is a raycast target: set explicitly (a panel's backdrop that must stop taps),
//   or because a button, toggle, slider, input field, listener or scroll handle on its object
//   wants events. So nothing swallows a tap it does not use.
// - Active: an inactive object or a disabled widget is neither drawn nor hit.
// A plain UIWidget draws nothing: it is an invisible area (for a button without a picture).

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/draw/UiMesh.h"

namespace engine {

class UIPanel;

class UIWidget : public Behaviour {
 public:
  enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  // The pivot as a fraction of the size from the bottom-left corner ((0.5, 0.5) for Center).
  static Vector2 PivotOffset(Pivot pivot);

  UIWidget() = default;
  UIWidget(const UIWidget&) = default;

  Pivot pivot() const { return pivot_; }
  // Keeps the object where it is; the rectangle moves around it.
  void SetPivot(Pivot pivot) { pivot_ = pivot; }
  float width() const { return width_; }
  float height() const { return height_; }
  Vector2 size() const { return {width_, height_}; }
  virtual void SetWidth(float w);
  virtual void SetHeight(float h);
  void SetDimensions(float w, float h) {
    SetWidth(w);
    SetHeight(h);
  }

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = Mathf::Clamp01(a); }
  // Own alpha times that of every widget and panel above.
  float finalAlpha() const;

  int depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // True when the hit test considers this widget (explicit, or wanted by an event handler).
  bool WantsHits() const;

  // The part of the rectangle drawn, as fractions (x0, y0, x1, y1) from the bottom-left; a
  // progress bar shrinks it. Pictures keep their borders; simple sprites are cropped.
  Vector4 drawRegion() const { return drawRegion_; }
  void SetDrawRegion(Vector4 r);

  // The rectangle in local space, and its corners (bottom-left, top-left, top-right,
  // bottom-right) in world space.
  Rect localRect() const;
  Rect drawingRect() const;  // localRect cut by drawRegion
  std::array<Vector3, 4> worldCorners() const;

  // The nearest panel at or above this object (null when none).
  UIPanel* panel() const;
  // Active, enabled, under an enabled panel (if any) and with a final alpha above 0.001.
  bool isVisible() const;

  // Sizes the widget to its picture or text.
  virtual void MakePixelPerfect() {}

  // ---- used by the interface system ----
  // True for widgets whose geometry should land on whole screen pixels (text).
  virtual bool SnapsToPixels() const { return false; }
  // Emits the widget's geometry in local space; `pixelsPerUnit` is how many screen pixels one
  // local unit covers, for pictures rasterised to the screen (text).
  virtual void OnFill(UiMesh& /*mesh*/, float /*pixelsPerUnit*/) {}
  // A colour the widget's state multiplies in (a button's pressed or disabled look).
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color c) { stateTint_ = c; }
  // 0: own colours; 0.5: greyed out as a disabled control (colour gone, halfway to grey).
  float stateGrey() const { return stateGrey_; }
  void SetStateGrey(float g) { stateGrey_ = Mathf::Clamp01(g); }
  // The colour to draw with: colour × state tint, alpha replaced by the final alpha.
  Color DrawColor() const;
  uint64_t creationOrder() const { return seq_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Pivot pivot_ = Pivot::Center;
  float width_ = 100, height_ = 100;
  Color color_ = Color::white;
  int depth_ = 0;
  bool raycastTarget_ = false;
  Vector4 drawRegion_{0, 0, 1, 1};
  Color stateTint_ = Color::white;
  float stateGrey_ = 0;
};

}  // namespace engine
