/*
 * Converts points between screen, world and layout space for an orthographic interface camera, and
 * gives static access to the hit test and selection kept by UiSystem. All conversions pass through
 * the camera's view space, where half the interface area's height equals orthographicSize. The
 * camera joins UiSystem when enabled, leaves it when disabled, and asks it to process input in
 * each Update.
 */
#include "engine/ui/widgets/UICamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float UICamera::orthographicSize() const {
  // Looked up at each call, so a change to the Camera's size takes effect at once; the own value
  // serves only when that camera is absent, not orthographic or of size 0 or less.
  if (auto* c = GetComponent<Camera>(); c && c->orthographic && c->orthographicSize > 0) return c->orthographicSize;
  return orthographicSize_;
}

Matrix4 UICamera::worldToView() const {
  // The scale is fixed at one, so scaling the object doesn't alter the view.
  return glm::inverse(TRS(transform()->position(), transform()->rotation(), Vec3::one));
}

Vector3 UICamera::ScreenToWorldPoint(Vector3 s) const {
  const Rect a = UiSystem::InterfaceArea();
  const Vector2 c = a.center();
  float half = a.height / 2;
  // Both axes are divided by half the height, which keeps units square. With an area 1000 high
  // centred at 250, 500 and size 1, the point 250, 750 becomes 0, 0.5 in view space.
  Vector3 view((s.x - c.x) / half * orthographicSize(), (s.y - c.y) / half * orthographicSize(), s.z);
  return Vector3(TRS(transform()->position(), transform()->rotation(), Vec3::one) * Vector4(view, 1));
}

Vector3 UICamera::WorldToScreenPoint(Vector3 world) const {
  const Rect a = UiSystem::InterfaceArea();
  const Vector2 c = a.center();
  float half = a.height / 2;
  Vector3 v = Vector3(worldToView() * Vector4(world, 1));
  // The exact reverse of ScreenToWorldPoint: 0, 0.5 in the same area gives back 250, 750, with z
  // as the depth in view space.
  return {c.x + v.x / orthographicSize() * half, c.y + v.y / orthographicSize() * half, v.z};
}

Ray UICamera::ScreenPointToRay(Vector2 s) const {
  // Orthographic rays are parallel, so only the origin depends on the point; it lies in the
  // camera's own plane.
  return Ray(ScreenToWorldPoint({s.x, s.y, 0}), transform()->forward());
}

Matrix4 UICamera::WorldToLayoutMatrix() const {
  float h = UIRoot::LayoutHeight() / 2;
  float k = h / orthographicSize();
  // Scales first, then moves the view's centre to the middle of the layout. With a layout height
  // of 800 and size 1, k is 400, so view y 0.5 lands at 0.5 * 400 + 400 = 600. Depth isn't scaled.
  Matrix4 toLayout = glm::translate(Matrix4(1.0f), Vector3(UIRoot::kLayoutWidth / 2, h, 0)) *
                     glm::scale(Matrix4(1.0f), Vector3(k, k, 1));
  return toLayout * worldToView();
}

Vector2 UICamera::WorldToLayout(Vector3 world) const { return Vector2(WorldToLayoutMatrix() * Vector4(world, 1)); }

UICamera* UICamera::main() {
  World* w = World::Current();
  auto* s = w ? w->FindSystem<UiSystem>() : nullptr;
  return s ? s->eventCamera() : nullptr;
}

bool UICamera::Raycast(Vector2 p) {
  World* w = World::Current();
  if (!w) return false;
  UIHit hit;
  return w->GetSystem<UiSystem>().RaycastToolkit(p, hit);
}

bool UICamera::Raycast(Vector2 p, UIHit& hit) {
  World* w = World::Current();
  // `hit` is left as the caller passed it when there is no world.
  if (!w) return false;
  return w->GetSystem<UiSystem>().RaycastToolkit(p, hit);
}

const UIHit& UICamera::lastHit() {
  // Static, so that the returned reference stays valid when there is no world to ask.
  static const UIHit none;
  World* w = World::Current();
  return w ? w->GetSystem<UiSystem>().lastHit() : none;
}

bool UICamera::IsPointerOverUI() {
  World* w = World::Current();
  // A cover counts wherever the pointer is, so the ray is tried only without one.
  if (w && w->GetSystem<UiSystem>().Covered()) return true;
  return Raycast(Input::mousePosition());
}

GameObject* UICamera::selectedObject() {
  World* w = World::Current();
  return w ? w->GetSystem<UiSystem>().selectedObject() : nullptr;
}

void UICamera::SetSelectedObject(GameObject* go) {
  if (World* w = World::Current()) w->GetSystem<UiSystem>().Select(go);
}

Vector2 UICamera::lastEventPosition() {
  World* w = World::Current();
  return w ? w->GetSystem<UiSystem>().lastEventPosition() : Vector2(0, 0);
}

void UICamera::OnEnable() { World::Get().GetSystem<UiSystem>().AddCamera(this); }

void UICamera::OnDisable() {
  // Unlike OnEnable this accepts a missing world or system, as there is then nothing to be removed
  // from.
  if (World* w = World::Current())
    if (auto* s = w->FindSystem<UiSystem>()) s->RemoveCamera(this);
}

void UICamera::Update() { World::Get().GetSystem<UiSystem>().ProcessInput(); }

}  // namespace engine
