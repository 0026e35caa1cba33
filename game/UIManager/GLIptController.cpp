#include "UIManager/GLIptController.h"

#include "UIManager/UIController.h"
#include "Util/DoorOpen.h"
#include "Util/LightControl.h"
#include "Util/TouchResSpot.h"
#include "Util/TouchGift.h"
#include "Util/TouchSpot.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using engine::Input;
using engine::TouchPhase;

namespace {
// How far in front of the interface camera a collider counts as the interface.
constexpr float kInterfaceReach = 1;

// Click for a touch that began on the object, Touch for one that moved over it.
template <typename Spot>
void Hand(engine::GameObject* go, bool began) {
  if (Spot* spot = go->GetComponent<Spot>()) began ? spot->Click() : spot->Touch();
}
}  // namespace

void GLIptController::Awake() {
  instance.Set(this);
  if (!_uiCamera) {
    // A room without an interface skips the interface test.
    if (engine::GameObject* go = engine::GameObject::FindWithTag("UICamera")) _uiCamera = go->GetComponent<engine::Camera>();
  }
}

void GLIptController::OnDestroy() { instance.Clear(this); }

void GLIptController::ProcessInput() {
  if (UIController::IsMouseOverUI() || Input::touchCount() == 0) return;
  const engine::Touch* taken = nullptr;
  for (const engine::Touch& t : Input::touches()) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) {
      taken = &t;
      break;
    }
  }
  if (!taken) return;
  const bool began = taken->phase == TouchPhase::Began;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  m_ray = cam->ScreenPointToRay(taken->position);
  if (began && _uiCamera) {
    m_rayUI = _uiCamera->ScreenPointToRay(taken->position);
    has_ray_ui_ = true;
  }
  // A moved touch is judged by the ray of the touch that began it.
  if (_uiCamera && has_ray_ui_ &&
      engine::Physics::Raycast(m_rayUI, kInterfaceReach, engine::LayerMask::GetMask({"UI"})))
    return;
  if (!engine::Physics::Raycast(m_ray, m_hit)) return;
  engine::GameObject* go = m_hit.gameObject();
  if (!go) return;
  Hand<TouchSpot>(go, began);
  Hand<TouchResSpot>(go, began);
  Hand<DoorOpen>(go, began);
  Hand<LightControl>(go, began);
  if (began)
    if (TouchGift* gift = go->GetComponent<TouchGift>()) gift->Click();
}
