#pragma once
// Lets the player drag the content of a clipping panel (on the same object). Drags that start
// on any widget below it reach it unless that widget uses drags itself; a press that turns
// into such a drag does not click. On release the content glides on and springs back so it
// always covers the panel's clip rectangle (or sits at its top-left when it is smaller).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/widgets/UIEventReceiver.h"

namespace engine {

class UIPanel;

class UIScrollView : public Behaviour, public UIEventReceiver {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };

  Movement movement = Movement::Vertical;
  bool restrictWithinPanel = true;

  UIPanel* panel() const;
  bool isDragging() const { return dragging_; }
  // The union of the widgets below the panel, in the panel's local space.
  Rect ContentBounds() const;
  // Moves the content by a delta in the panel's parent space, keeping the clip in place.
  void MoveRelative(Vector3 delta);
  // How far (in the panel's local space) the content must move to cover the clip.
  Vector2 ConstrainOffset() const;
  // Puts the content back where it was at the first frame.
  void ResetPosition();

  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;
  bool WantsHits() const override { return false; }
  bool WantsDrag() const override { return true; }
  void Start() override;
  void LateUpdate() override;

 private:
  Vector3 Filter(Vector3 v) const;

  bool dragging_ = false;
  Vector3 velocity_{0, 0, 0};
  Vector3 startPosition_{0, 0, 0};
  Vector2 startClipOffset_{0, 0};
  bool started_ = false;
};

}  // namespace engine
