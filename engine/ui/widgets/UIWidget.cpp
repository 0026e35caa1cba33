/*
 * Works out where a widget lies, how it looks and whether it can be seen or hit. Rectangles build
 * on each other: the pivot gives localRect, and the draw region cuts that down to drawingRect.
 * Alpha and visibility are recomputed from the hierarchy on each call, so a change higher up needs
 * no notification. Enabling and disabling add the widget to and remove it from the UI system.
 */
#include "engine/ui/widgets/UIWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/widgets/UIEventReceiver.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Vector2 UIWidget::PivotOffset(Pivot p) {
  switch (p) {
    case Pivot::TopLeft: return {0, 1};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::BottomRight: return {1, 0};
  }
  return {0.5f, 0.5f};
}

void UIWidget::SetWidth(float w) { width_ = std::max(0.0f, w); }
void UIWidget::SetHeight(float h) { height_ = std::max(0.0f, h); }

void UIWidget::SetDrawRegion(Vector4 r) {
  r = glm::clamp(r, Vector4(0), Vector4(1));
  // Sorting the corners after the clamp keeps x0 <= x1 and y0 <= y1, so drawingRect never has a
  // negative size.
  drawRegion_ = {std::min(r.x, r.z), std::min(r.y, r.w), std::max(r.x, r.z), std::max(r.y, r.w)};
}

float UIWidget::finalAlpha() const {
  float a = 1;
  // The walk starts at the widget's own object, so its own alpha is already included, along with
  // that of a panel or second widget beside it.
  for (const Transform* t = transform(); t; t = t->parent()) {
    for (auto& c : t->gameObject()->components()) {
      if (auto* w = ComponentKinds::As<UIWidget>(c.get())) a *= w->alpha();
      else if (auto* p = ComponentKinds::As<UIPanel>(c.get())) a *= p->alpha();
    }
  }
  return a;
}

bool UIWidget::WantsHits() const {
  if (raycastTarget_) return true;
  for (auto& c : gameObject()->components()) {
    auto* r = ComponentKinds::As<UIEventReceiver>(c.get());
    auto* b = r ? ComponentKinds::As<Behaviour>(c.get()) : nullptr;
    // The receiver must be enabled and want hits itself; a scroll view answers false, so it does
    // not make its backdrop a target.
    if (r && b && b->isActiveAndEnabled() && r->WantsHits()) return true;
  }
  return false;
}

Rect UIWidget::localRect() const {
  Vector2 o = PivotOffset(pivot_);
  // A TopLeft widget of 100 × 50 has offset (0, 1), so its rectangle starts at (0, -50) and its
  // top edge lies on the origin.
  return {-o.x * width_, -o.y * height_, width_, height_};
}

Rect UIWidget::drawingRect() const {
  Rect r = localRect();
  // For that widget, a region of (0, 0, 0.25, 1) leaves a width of 25.
  return {r.x + r.width * drawRegion_.x, r.y + r.height * drawRegion_.y, r.width * (drawRegion_.z - drawRegion_.x),
          r.height * (drawRegion_.w - drawRegion_.y)};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
  Rect r = localRect();
  Transform* t = transform();
  return {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x, r.yMax(), 0}),
          t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.y, 0})};
}

UIPanel* UIWidget::panel() const { return ComponentKinds::FindInParent<UIPanel>(gameObject()); }

bool UIWidget::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  UIPanel* p = panel();
  if (p && !p->isActiveAndEnabled()) return false;
  return finalAlpha() > 0.001f;
}

Color UIWidget::DrawColor() const {
  Color c = color_;
  // Greying has two stages: colour drains to its luminance at double speed, then the result moves
  // towards mid grey. Pure red at 0.5 first becomes 0.3 in each channel, then 0.4.
  if (stateGrey_ > 0) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    c = Color::Lerp(c, Color(l, l, l, c.a), std::min(1.0f, stateGrey_ * 2));
    c = Color::Lerp(c, Color(0.5f, 0.5f, 0.5f, c.a), stateGrey_);
  }
  // finalAlpha replaces c.a instead of multiplying it, because it already contains the widget's
  // own alpha.
  return Color(c.r * stateTint_.r, c.g * stateTint_.g, c.b * stateTint_.b, finalAlpha() * stateTint_.a);
}

void UIWidget::OnEnable() { World::Get().GetSystem<UiSystem>().AddWidget(this); }

void UIWidget::OnDisable() {
  if (World* w = World::Current())
    if (auto* s = w->FindSystem<UiSystem>()) s->RemoveWidget(this);
}

}  // namespace engine
