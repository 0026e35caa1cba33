/*
 * Keeps the root's scale matched to the interface area and registers the root with the UI system
 * while it is enabled. The heights and the scale are computed from the current area on each call,
 * so nothing cached can go stale.
 */
#include "engine/ui/widgets/UIRoot.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UIRoot::SetLayoutWidth(float w) {
  layoutWidth_ = w > 0 ? w : kLayoutWidth;
  UpdateScale();
}

float UIRoot::LayoutHeight(float width) {
  const Rect a = UiSystem::InterfaceArea();
  // An area without width falls back to the 480 : 800 shape, so UpdateScale still has a height to
  // divide by.
  return a.width > 0 ? a.height * width / a.width : width * kLayoutMinHeight / kLayoutWidth;
}

float UIRoot::activeHeight() const { return LayoutHeight(layoutWidth_); }

float UIRoot::pixelSizeAdjustment() const {
  const Rect a = UiSystem::InterfaceArea();
  return a.width > 0 ? layoutWidth_ / a.width : 1;
}

void UIRoot::UpdateScale() {
  float k = 2.0f / activeHeight();
  Vector3 want(k, k, k);
  if (!Approximately(transform()->localScale(), want)) transform()->SetLocalScale(want);
}

void UIRoot::OnEnable() {
  UpdateScale();
  World::Get().GetSystem<UiSystem>().AddRoot(this);
}

void UIRoot::OnDisable() {
  // The world or its system may already be gone here, so both are looked up and checked.
  if (World* w = World::Current())
    if (auto* s = w->FindSystem<UiSystem>()) s->RemoveRoot(this);
}

}  // namespace engine
