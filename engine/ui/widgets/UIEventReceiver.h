#pragma once
// What a component on a widget's object implements to hear the pointer. The interface system
// sends each event to every enabled receiver on the object that was hit, in component order:
//   OnPress(true) when a finger goes down on it, OnPress(false) when it lifts;
//   OnClick when it lifts over the same object (unless a scroll view took the touch as a drag);
//   OnDragStart, OnDrag(delta), OnDragEnd once the finger has moved past the drag threshold;
//   OnDrop(dragged) on the object under the finger where a drag ends;
//   OnSelect(true/false) when a press makes it the selected object, or another press ends that.
// Deltas are in screen pixels; UICamera converts positions where a receiver needs its own space.

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class UIEventReceiver {
 public:
  virtual ~UIEventReceiver() = default;
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragEnd() {}
  virtual void OnDrop(GameObject* /*dragged*/) {}
  virtual void OnSelect(bool /*selected*/) {}
  // True when the widget on this object should be hit (and so stop the tap) for this receiver.
  virtual bool WantsHits() const { return true; }
  // True when this receiver uses drags itself; otherwise a drag goes to the scroll view above.
  virtual bool WantsDrag() const { return false; }

  // Warns once when the receiver's object has no widget, as nothing could then be tapped.
  static void CheckTappable(const GameObject* go, const char* what);
};

}  // namespace engine
