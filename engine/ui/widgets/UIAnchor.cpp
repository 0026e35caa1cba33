/*
 * Turns the layout height, side and offset into a local position; Update watches only the height,
 * so a changed side or offset needs a call to Place.
 */
#include "engine/ui/widgets/UIAnchor.h"

#include "engine/core/Transform.h"
#include "engine/ui/widgets/UIRoot.h"

namespace engine {

void UIAnchor::Place() {
  const float height = UIRoot::LayoutHeight();
  placedFor_ = height;
  const float edge = side == Side::Bottom ? -height / 2 : side == Side::Top ? height / 2 : 0;
  const Vector3 now = transform()->localPosition();
  const Vector3 want{offset.x, edge + offset.y, now.z};
  if (!Approximately(now, want)) transform()->SetLocalPosition(want);
}

void UIAnchor::Update() {
  if (UIRoot::LayoutHeight() != placedFor_) Place();
}

}  // namespace engine
