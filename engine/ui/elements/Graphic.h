#pragma once
// The base of the interface elements that draw (ImageElement, Text): a colour and whether it
// takes part in the elements' hit test (true by default, as a backdrop should stop taps). It
// draws in its RectTransform's rectangle. Changes ask for a refresh through the virtual dirty calls, so a
// subclass may hold refreshes back (a text whose shown characters must not change yet).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/draw/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  Color color() const { return color_; }
  virtual void SetColor(Color c);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Refresh requests; the element's shown content follows them at the next draw.
  virtual void SetVerticesDirty() { verticesDirty_ = true; }
  virtual void SetLayoutDirty() { layoutDirty_ = true; }
  virtual void SetMaterialDirty() { materialDirty_ = true; }
  void SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
  }

  // A button's look on its target: a colour multiplied in, and greying (0.5 for disabled).
  void SetStateLook(Color tint, float grey) {
    stateTint_ = tint;
    stateGrey_ = grey;
  }
  // The colour drawn: colour × state tint, greyed as the state says.
  Color DrawColor() const;

  // ---- used by the interface system ----
  // True for elements whose geometry should land on whole screen pixels (text).
  virtual bool SnapsToPixels() const { return false; }
  // Takes pending refresh requests (every frame, also headless).
  void Refresh();
  // Emits the geometry in the element's local space.
  void Fill(UiMesh& mesh, float pixelsPerUnit);

 protected:
  // Takes the pending refresh (for subclasses that keep shown state).
  virtual void Rebuild() {}
  virtual void OnFill(UiMesh& /*mesh*/, float /*pixelsPerUnit*/) {}

  Color color_ = Color::white;
  bool raycastTarget_ = true;
  bool verticesDirty_ = true, layoutDirty_ = true, materialDirty_ = true;
  Color stateTint_ = Color::white;
  float stateGrey_ = 0;
};

}  // namespace engine
