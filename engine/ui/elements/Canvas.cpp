/*
 * Derives its scale, size and conversions from UiSystem::InterfaceArea() on each call, so they
 * follow a resize with no stored state. OnEnable registers the canvas with UiSystem before Refresh
 * re-places the elements below it.
 */
#include "engine/ui/elements/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/UIRoot.h"

namespace engine {
namespace {

void SyncTree(Transform* t) {
  for (Transform* c : t->children()) {
    // Objects without a RectTransform are still walked through, so elements beneath them sync too.
    if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) rt->Sync();
    SyncTree(c);
  }
}

}  // namespace

void Canvas::SetReferenceResolution(Vector2 r) {
  if (r.x > 0 && r.y > 0) reference_ = r;
}

float Canvas::scaleFactor() const {
  const Vector2 s = UiSystem::InterfaceArea().size();
  // Blending logarithms gives a geometric mix: a 960 x 800 area against 480 x 800 with match 0.5
  // gives logs 1 and 0, hence a scale of 2^0.5, about 1.41.
  float lw = std::log2(s.x / reference_.x), lh = std::log2(s.y / reference_.y);
  return std::exp2(lw + (lh - lw) * match_);
}

Vector2 Canvas::size() const { return UiSystem::InterfaceArea().size() / scaleFactor(); }

Rect Canvas::rect() const {
  Vector2 s = size();
  return {-s.x / 2, -s.y / 2, s.x, s.y};
}

Vector2 Canvas::CanvasToLayout(Vector2 p) const {
  const Rect area = UiSystem::InterfaceArea();
  Vector2 px = (p + size() / 2.0f) * scaleFactor();
  float k = area.width > 0 ? UIRoot::kLayoutWidth / area.width : 1;
  return px * k;
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  return (screen - UiSystem::InterfaceArea().position()) / scaleFactor() - size() / 2.0f;
}

void Canvas::Refresh() { SyncTree(transform()); }

void Canvas::OnEnable() {
  World::Get().GetSystem<UiSystem>().AddCanvas(this);
  Refresh();
}

void Canvas::OnDisable() {
  // Both lookups may come back null, so disabling works without a world or a UiSystem.
  if (World* w = World::Current())
    if (auto* s = w->FindSystem<UiSystem>()) s->RemoveCanvas(this);
}

void Canvas::Update() { World::Get().GetSystem<UiSystem>().ProcessInput(); }

}  // namespace engine
