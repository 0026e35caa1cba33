/*
 * Lays out child transforms in rows or columns, on request or at the end of a frame. Reposition
 * gathers the children, sorts them if asked, and sets each local position from its index.
 */
#include "engine/ui/widgets/UIGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void UIGrid::LateUpdate() {
  if (!repositionNow) return;
  repositionNow = false;
  Reposition();
}

void UIGrid::Reposition() {
  std::vector<Transform*> items;
  for (Transform* c : transform()->children())
    if (!hideInactive || c->gameObject()->activeSelf()) items.push_back(c);
  if (sorting == Sorting::Alphabetic)
    std::stable_sort(items.begin(), items.end(),
                     [](Transform* a, Transform* b) { return a->gameObject()->name < b->gameObject()->name; });
  int n = static_cast<int>(items.size());
  if (n == 0) return;
  int perLine = maxPerLine > 0 ? maxPerLine : n;
  // Rounds up: 7 items at 3 per line need 3 lines.
  int lines = (n + perLine - 1) / perLine;
  int along = std::min(n, perLine);
  // Extent of the grid in cells: columns × rows.
  int cols = arrangement == Arrangement::Horizontal ? along : lines;
  int rows = arrangement == Arrangement::Horizontal ? lines : along;
  Vector2 po = UIWidget::PivotOffset(pivot);
  // TopLeft (0, 1) needs no shift; other pivots move the block so the pivot point is at the origin.
  float shiftX = -po.x * (cols - 1) * cellWidth;
  float shiftY = (1 - po.y) * (rows - 1) * cellHeight;
  for (int i = 0; i < n; ++i) {
    // Item 5 at 3 per line has a = 2 and b = 1.
    int a = i % perLine, b = i / perLine;
    int col = arrangement == Arrangement::Horizontal ? a : b;
    int row = arrangement == Arrangement::Horizontal ? b : a;
    Vector3 p = items[i]->localPosition();
    items[i]->SetLocalPosition({shiftX + col * cellWidth, shiftY - row * cellHeight, p.z});
  }
}

}  // namespace engine
