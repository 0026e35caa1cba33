#pragma once
// Keeps an interface object at a fixed distance from an edge of the interface's area, whatever
// the screen's size: its local position becomes (offset.x, edge + offset.y), the edge being the
// bottom (-activeHeight / 2), the middle (0) or the top (+activeHeight / 2) of the layout,
// measured in the layout units of the UIRoot above it (the object's parent must not be moved or
// scaled within the root). It places the object when it is enabled and again in the first update
// that sees a new layout height, so a resize lays it out as it was at its start.
//
//   auto* a = go->AddComponent<UIAnchor>();
//   a->side = UIAnchor::Side::Bottom;
//   a->offset = {-192, 56};  // 56 units above the bottom edge

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class UIAnchor : public Behaviour {
 public:
  enum class Side { Bottom, Middle, Top };

  Side side = Side::Bottom;
  Vector2 offset{0, 0};

  // Places the object for the present screen.
  void Place();

  // After the root's scale, before the widgets that read their positions.
  int ExecutionOrder() const override { return -10000; }
  void OnEnable() override { Place(); }
  void Update() override;

 private:
  float placedFor_ = -1;  // the layout height of the last placement
};

}  // namespace engine
