/*
 * Turns an object path into a screen point and drives the harness's pointer there. Widget gestures
 * first ask IsWidgetTappable, which joins the object's visibility with a hit test at its centre,
 * and press only when it agrees. Toolkit widgets are projected through the main UICamera,
 * interface elements through their canvas.
 */
#include "engine/testing/HarnessUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/elements/Graphic.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {
namespace {

// A hit counts in both directions of the hierarchy: a label inside a button is reached when the
// button takes the tap, and the button when its label does. Siblings do not match, and a null hit
// target gives false.
bool Related(GameObject* a, GameObject* b) {
  return a && b && (a == b || a->transform()->IsChildOf(b->transform()) || b->transform()->IsChildOf(a->transform()));
}

bool Shown(GameObject* go) {
  if (!go->activeInHierarchy()) return false;
  if (auto* w = go->GetComponent<UIWidget>()) return w->isVisible();
  if (auto* g = go->GetComponent<Graphic>()) return g->isActiveAndEnabled();
  return go->GetComponent<RectTransform>() != nullptr;
}

}  // namespace

std::optional<Vector2> WidgetScreenPoint(Harness& h, const std::string& path) {
  GameObject* go = h.Find(path);
  if (!go) return std::nullopt;
  UiSystem& ui = h.world().GetSystem<UiSystem>();
  ui.Refresh();
  if (auto* w = go->GetComponent<UIWidget>()) {
    UICamera* cam = UICamera::main();
    if (!cam) return std::nullopt;
    Rect r = w->localRect();
    // The rectangle's centre is projected, not the transform's origin, as the two differ when the
    // rectangle is not centred on it.
    Vector3 s = cam->WorldToScreenPoint(w->transform()->TransformPoint({r.center().x, r.center().y, 0}));
    return Vector2(s.x, s.y);
  }
  if (auto* rt = go->GetComponent<RectTransform>()) {
    Canvas* canvas = rt->canvas();
    if (!canvas) return std::nullopt;
    Rect r = rt->rect();
    Vector3 world = rt->transform()->TransformPoint({r.center().x, r.center().y, 0});
    Vector2 c = Vector2(canvas->transform()->worldToLocalMatrix() * Vector4(world, 1));
    // c is measured from the canvas's centre, so half the size is added to count from its corner
    // before scaling to pixels. With size 800x600, scale 2 and c = (100, -50) this gives (500,
    // 250) * 2 = (1000, 500), relative to the interface area's position.
    return UiSystem::InterfaceArea().position() + (c + canvas->size() / 2.0f) * canvas->scaleFactor();
  }
  return std::nullopt;
}

bool IsWidgetTappable(Harness& h, const std::string& path) {
  GameObject* go = h.Find(path);
  auto p = WidgetScreenPoint(h, path);
  if (!go || !p || !Shown(go)) return false;
  bool on = false;
  GameObject* target = h.world().GetSystem<UiSystem>().EventTargetAt(*p, on);
  return Related(target, go);
}

bool TapWidget(Harness& h, const std::string& path) {
  if (!IsWidgetTappable(h, path)) {
    Log::Warning(Cat("[test] cannot tap \"", path, "\": missing, hidden or covered"));
    return false;
  }
  // The optional needs no check: IsWidgetTappable has just found a point, and no frame has run in
  // between.
  h.Tap(*WidgetScreenPoint(h, path));
  return true;
}

bool DragWidget(Harness& h, const std::string& path, Vector2 delta, int frames) {
  if (!IsWidgetTappable(h, path)) {
    Log::Warning(Cat("[test] cannot drag \"", path, "\": missing, hidden or covered"));
    return false;
  }
  Vector2 from = *WidgetScreenPoint(h, path);
  h.Drag(from, from + delta, frames);
  return true;
}

bool TypeIntoInput(Harness& h, const std::string& path, const std::string& text) {
  if (!TapWidget(h, path)) return false;
  h.Type(text);
  h.PressKey(KeyCode::Return);
  return true;
}

Vector2 GuiToScreen(Harness& h, Vector2 gui) {
  (void)h;
  Vector2 screen = UiSystem::ScreenPixels();
  // On a screen 600 pixels high, GUI y 100 becomes 500.
  return {gui.x, screen.y - gui.y};
}

void TapGuiRect(Harness& h, Rect r) { h.Tap(GuiToScreen(h, r.center())); }

}  // namespace engine::testing
