#pragma once
// Places its children in cells: along a row (Horizontal) or a column (Vertical), starting a new
// one after `maxPerLine` cells (0: never), in sibling order or sorted by name. Inactive children
// are skipped unless asked. It repositions at its first frame and whenever asked (at once with
// Reposition(), or at the end of the frame by setting repositionNow).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

class UIGrid : public Behaviour {
 public:
  enum class Arrangement { Horizontal, Vertical };
  enum class Sorting { None, Alphabetic };

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;
  bool hideInactive = true;
  // Where the first cell sits relative to the grid's origin: TopLeft puts it at the origin,
  // Center centres the whole grid on the origin.
  UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
  bool repositionNow = false;

  void Reposition();
  void Start() override { Reposition(); }
  void LateUpdate() override;
};

}  // namespace engine
