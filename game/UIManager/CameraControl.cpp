/*
 * Drives the camera's x from the first touch or from a locked target. Update gives the target
 * precedence and otherwise passes the touch by phase to the begin, move and end steps, which share
 * the start point, the last x and the pan flags. Pans and the lock write through SetCameraX, which
 * keeps y and z and records `position`; GlideTo uses tweens and does not update that field.
 */
#include "UIManager/CameraControl.h"

#include "Pet/PetControl.h"
#include "UIManager/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {
// How far the camera moves per pixel of finger travel, against the finger.
constexpr float kPanPerPixel = -0.005f;
constexpr float kPanThresholdPixels = 5;
}  // namespace

void CameraControl::Awake() {
  Instance.Set(this);
  if (!CameraTrans) CameraTrans = transform();
}

void CameraControl::OnDestroy() { Instance.Clear(this); }

// The fallback also serves calls made before Awake has filled CameraTrans.
engine::Transform* CameraControl::Camera() const { return CameraTrans ? CameraTrans.get() : transform(); }

void CameraControl::SetCameraX(float x) {
  engine::Transform* cam = Camera();
  Vector3 p = cam->position();
  p.x = x;
  cam->SetPosition(p);
  position = p;
}

void CameraControl::Update() {
  // Both conditions are needed: with panning off but no target, touches are still read and
  // MouseTouchMove refuses the pan.
  if (!can_move_camera_ && TargetTrans) {
    SetCameraX(TargetTrans->position().x);
    return;
  }
  if (Input::touchCount() < 1) return;
  const engine::Touch touch = Input::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began: MouseTouchBegin(touch.position); break;
    case TouchPhase::Moved: MouseTouchMove(touch.position); break;
    case TouchPhase::Ended: MouseTouchEnd(touch.position); break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled: break;
  }
}

void CameraControl::MouseTouchBegin(Vector2 touchPosition) {
  begin_pos = touchPosition;
  last_position_x = touchPosition.x;
  panned_this_touch_ = false;
}

void CameraControl::MouseTouchMove(Vector2 touchPosition) {
  if (UIController::IsMouseOverUI()) return;
  if (!can_move_camera_) {
    Is_Move_Camera = false;
    return;
  }
  // The threshold decides whether the touch counts as a pan; the camera itself already follows
  // smaller moves.
  if (engine::Distance(touchPosition, begin_pos) >= kPanThresholdPixels) {
    Is_Move_Camera = true;
    panned_this_touch_ = true;
  }
  // A finger 100 pixels further right moves the camera by -0.5, from -2 to -2.5.
  float x = Camera()->position().x + (touchPosition.x - last_position_x) * kPanPerPixel;
  if (x <= MinX) x = MinX;
  if (x >= MaxX) x = MaxX;
  SetCameraX(x);
  // Updated even at a limit, so the view responds at once when the finger turns back.
  last_position_x = touchPosition.x;
}

void CameraControl::MouseTouchEnd(Vector2 /*touchPosition*/) {
  if (Is_Move_Camera) {
    if (PetControl* pet = PetControl::Instance.get()) {
      pet->PetMoveFollowCamera(Camera()->position().x);
    } else {
      engine::Log::Warning("[CameraControl] the room has no pet to follow the view");
    }
  }
  Is_Move_Camera = false;
}

Vector3 CameraControl::CameraPosition() const { return Camera()->position(); }

engine::Quaternion CameraControl::CameraRotation() const { return Camera()->rotation(); }

void CameraControl::GlideTo(Vector3 position, Vector3 eulerAngles, float seconds) {
  engine::GameObject* cam = Camera()->gameObject();
  // Kill takes the camera object, so it has to come before the two new tweens.
  engine::Tween::Kill(cam);
  engine::Tween::Move(cam, position, seconds);
  engine::Tween::Rotate(cam, eulerAngles, seconds);
}

// A null object just turns panning off and leaves the camera where it is.
void CameraControl::EnterSpecialPos(engine::Transform* trans) {
  can_move_camera_ = false;
  if (trans) SetCameraX(trans->position().x);
  TargetTrans = trans;
}

void CameraControl::ExitSpecialPos() {
  // This is the flag SetCanMoveCamera writes, so leaving the lock also ends a hold set there.
  can_move_camera_ = true;
  TargetTrans = nullptr;
}
