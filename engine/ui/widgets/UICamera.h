#pragma once
// The interface camera: an orthographic view (size 1 unless set) from its object along +z,
// through which the widget toolkit is drawn and hit. Put it on the object tagged "UICamera"
// under the UIRoot (UIFactory::Root makes both, with the renderer's Camera beside it, so that
// points converted by either agree). The first enabled interface camera is the one events go
// through.
//
// Each frame, before any other Update, it turns the pointer and touches into widget events
// (see UIEventReceiver): a press goes to the widget on top under the finger (highest panel
// depth, then widget depth); widgets that want no events let the tap through to the world.
//
// The hit test is the interface ray at a screen point: Raycast() tells whether it hits a
// widget, and IsPointerOverUI() asks it at the current pointer (the mouse, or the touch on a
// touch screen) — what the rooms ask before they react to a touch.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/widgets/UIHit.h"

namespace engine {

class UICamera : public Behaviour {
 public:
  // The size of the renderer's orthographic camera on the same object when there is one.
  float orthographicSize() const;
  void SetOrthographicSize(float s) { orthographicSize_ = s > 0 ? s : 1; }

  // Screen pixels from the bottom-left; screen.z (or the result's z) is the distance in front
  // of the camera along its view.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  // World to the draw list's layout space (480 units across the screen, from the bottom-left),
  // and the matrix that does it (x and y of the result).
  Vector2 WorldToLayout(Vector3 world) const;
  Matrix4 WorldToLayoutMatrix() const;
  // From world space to the camera's view (camera at the origin looking along +z; no scale).
  Matrix4 worldToView() const;

  // ---- the event camera and the hit test ----
  static UICamera* main();
  // True when the interface ray at the screen point hits a widget whose object exists.
  static bool Raycast(Vector2 screenPoint);
  static bool Raycast(Vector2 screenPoint, UIHit& hit);
  static const UIHit& lastHit();
  // The pointer lies on a widget, or a screen cover (see UiSystem::AddCover) is up.
  static bool IsPointerOverUI();
  // The object the last press selected (an input field being edited, for one).
  static GameObject* selectedObject();
  static void SetSelectedObject(GameObject* go);
  // The screen position of the event being sent (for a handler that needs where it happened).
  static Vector2 lastEventPosition();

  int ExecutionOrder() const override { return -10000; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float orthographicSize_ = 1;
};

}  // namespace engine
