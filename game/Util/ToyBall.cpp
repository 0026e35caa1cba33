/*
 * Update turns the mouse into touch calls, which feed three modes: a tap routine that tells a kick
 * from a double tap, a kinematic drag, and head play. Head play lifts the ball, then a held
 * pointer fires it at the head with StartFire, FixedUpdate carries it along and starts the bounce,
 * and MoveEndPosition closes the game. The flags ball_is_double_, is_move_ball_,
 * doubleball_is_move and Is_wait_kookup decide which mode owns the ball, and SetKinematic passes
 * it between physics and the code that places it.
 */
#include "Util/ToyBall.h"

#include <cmath>
#include <string>

#include "GameController/PetStatusController.h"
#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "UI/UIPanelLevel.h"
#include "UI/UIPanelShopButton.h"
#include "UIManager/CameraControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

using engine::Input;
using engine::Log;
using engine::Vector3;

namespace {

// StopRoutine finds a running routine by the name it was started with, so both calls have to share
// these constants.
constexpr const char* kTapRoutine = "CheckIsDoubleOrOneClick";
constexpr const char* kLiftRoutine = "WaitToDown";
// How long a tap waits for a second one, and how long the lift takes.
constexpr float kTapWindow = 0.3f;
// The tween and the wait in WaitToDown both use this length, so physics gets the ball back as the
// lift ends.
constexpr float kLift = 0.3f;
// A computed flight moves by its velocity times this each physics step, whatever the step.
constexpr float kFlightFactor = 0.008f;
// The drag's limits on the floor, and the back wall that physics may push the ball behind.
constexpr float kMinX = -11, kMaxX = 1.5f, kMinZ = -7, kMaxZ = 4.5f;
constexpr float kBackLimitZ = -7.5f;
constexpr float kDragStart = 10;  // pixels
constexpr float kFloorReach = 1000;
const Vector3 kLiftPoint{-9.351f, 3.5f, -1.5f};

// A scene without a pet counts as not busy.
bool PetIsBusy() {
  const PetControl* pet = PetControl::Instance.get();
  return pet && (pet->CurrentState == PetControl::PetState::Interactive ||
                 pet->CurrentState == PetControl::PetState::ToOtherScene);
}

}  // namespace

void ToyBall::Awake() {
  instance.Set(this);
  SceneLinks::ballToy.Set(this);
  _rigidbody = GetComponent<engine::Rigidbody>();
  BallAni = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (!_rigidbody) Log::Error("[ToyBall] the ball has no rigid body");
  // StartFire divides by ShotSpeed; written this way round, the test also catches NaN.
  if (!(ShotSpeed > 0)) {
    Log::Error(engine::Cat("[ToyBall] ShotSpeed must be above 0, not ", ShotSpeed, "; using 20"));
    ShotSpeed = 20;
  }
  last_pet_position = transform()->position();
  // Hidden until the ball was granted, the ball may come out after the pet has spawned.
  if (!head_given_) {
    if (PetControl* pet = PetControl::Instance.get()) {
      SetHead(pet->transform()->Find("Object/Heard"), pet->transform()->Find("HeardPosition"));
    }
  }
}

void ToyBall::OnDestroy() {
  instance.Clear(this);
  SceneLinks::ballToy.Clear(this);
}

void ToyBall::SetHead(engine::Transform* heard, engine::Transform* begin_point) {
  heard_obj = heard;
  begin_pos = begin_point;
  head_given_ = true;
}

// Both routines stop first, so neither a pending tap nor the end of the lift can act on the ball
// later. MoveEndPosition runs only if head play was on, because it also tells the pet to leave the
// game. The last SetKinematic covers a drag that was cut short.
void ToyBall::StopPlay() {
  StopIsIEnumerator();
  StopRoutine(kLiftRoutine);
  engine::Tween::Kill(gameObject());
  tap_count = 0;
  is_move_ball_ = false;
  if (ball_is_double_) MoveEndPosition();
  SetKinematic(false);
}

// ---- the frame ----

void ToyBall::Update() {
  CheckBallBoundary();
  const engine::Vector2 pointer = Input::mousePosition();
  const Vector3 p{pointer.x, pointer.y, 0};
  if (Input::GetMouseButtonDown(0)) {
    TouchBegin(p);
  } else if (Input::GetMouseButton(0)) {
    TouchMove(p);
  } else if (Input::GetMouseButtonUp(0)) {
    TouchEnd(p);
  }
}

void ToyBall::CheckBallBoundary() {
  Vector3 p = transform()->position();
  // A ball at rest is skipped; last_pet_position holds the ball's own place at the previous check.
  if (engine::Approximately(p, last_pet_position)) return;
  if (p.z < kBackLimitZ) {
    p.z = kBackLimitZ;
    transform()->SetPosition(p);
  }
  last_pet_position = p;
}

bool ToyBall::CheckIsBound() const { return snap_position.x <= kMinX; }

bool ToyBall::HitsBall(Vector3 p) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(p), hit)) return false;
  const engine::GameObject* go = hit.gameObject();
  // The match is by name, so another object with the ball's name would count as the ball.
  return go && go->name == gameObject()->name;
}

bool ToyBall::PanelIsOpen() {
  if (UIPanelShopButton::is_on || UIPanelLevel::is_on) return true;
  const SceneLinks::HudDoor* shop = SceneLinks::sceneShop.get();
  return shop && shop->IsPanelOn();
}

void ToyBall::Kicked(float gain) const {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(_touchball, false);
  // A gain of 0 means sound only.
  if (gain == 0) return;
  if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangeCurrentPetDataDefult(gain, false);
}

void ToyBall::SetKinematic(bool kinematic) const {
  if (!_rigidbody) return;
  // Read before the change, because only a real switch back to physics clears the speeds. Calling
  // this with false on a ball that physics already moves leaves its roll alone.
  const bool wasKinematic = _rigidbody->isKinematic();
  _rigidbody->SetIsKinematic(kinematic);
  // Handed back to physics from rest where it was put: the body would otherwise keep the speed
  // of the lift, drag or flight that moved it.
  if (wasKinematic && !kinematic) {
    _rigidbody->SetVelocity(Vector3(0, 0, 0));
    _rigidbody->SetAngularVelocity(Vector3(0, 0, 0));
  }
}

// ---- taps ----

void ToyBall::TouchBegin(Vector3 p) {
  is_touch_end = false;
  begin = p;
  if (!HitsBall(p)) return;
  // The pending wait is stopped before it can clear tap_count, so taps add up. With taps at 0 s
  // and 0.2 s the first wait dies with the count at 1, the second raises it to 2, and the double
  // tap is recognised at 0.5 s.
  StopIsIEnumerator();
  StartRoutine(kTapRoutine, CheckIsDoubleOrOneClick());
}

engine::Routine ToyBall::CheckIsDoubleOrOneClick() {
  ++tap_count;
  co_await engine::WaitForSeconds{kTapWindow};
  // A finger still down, or one that became a drag, is no tap, but the count is cleared all the
  // same. During head play a single tap does nothing, while a double tap starts the lift again.
  if (!is_move_ball_ && is_touch_end) {
    if (tap_count >= 2) {
      TouchDoubleClick();
    } else if (tap_count == 1 && !ball_is_double_) {
      TouchOneClick();
    }
  }
  tap_count = 0;
}

void ToyBall::StopIsIEnumerator() { StopRoutine(kTapRoutine); }

void ToyBall::TouchOneClick() {
  const int x = engine::Random::Range(-10, 10);
  const int y = engine::Random::Range(200, 300);
  const int z = engine::Random::Range(400, 500);
  snap_position = Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  if (_rigidbody) _rigidbody->AddForce(snap_position, engine::ForceMode::Force);
  Kicked(5);
}

void ToyBall::TouchDoubleClick() {
  // Head play starts even when the pet is busy; just the camera lock is left out.
  if (!PetIsBusy()) {
    if (CameraControl* cam = CameraControl::Instance.get()) {
      cam->EnterSpecialPos(transform());
      locked_camera_ = true;
    }
  }
  if (PetControl* pet = PetControl::Instance.get()) pet->Enter_ToyBall();
  ball_is_double_ = true;
  // A restart from the lift: the flight under way would pull the ball off its lift point.
  doubleball_is_move = false;
  Is_wait_kookup = false;
  // Physics must let go during the lift, or gravity would work against the tween.
  SetKinematic(true);
  StopRoutine(kLiftRoutine);
  StartRoutine(kLiftRoutine, WaitToDown());
}

engine::Routine ToyBall::WaitToDown() {
  snap_position = kLiftPoint;
  // A tween left from an earlier lift would compete with the new one for the ball's position.
  engine::Tween::Kill(gameObject());
  engine::Tween::Move(gameObject(), snap_position, kLift);
  co_await engine::WaitForSeconds{kLift};
  SetKinematic(false);
}

// ---- drags ----

void ToyBall::TouchMove(Vector3 p) {
  if (PanelIsOpen()) return;
  // The ray goes through the point where the touch began, so the ball has to be under that point
  // to be fired or picked up.
  if (HitsBall(begin)) {
    // Holding the pointer is enough here, without the 10-pixel move. StartFire sets
    // Is_wait_kookup, which keeps the following frames from firing again until the pet has been
    // told of the flight.
    if (ball_is_double_ && !Is_wait_kookup) {
      if (begin_pos) {
        StartFire(transform()->position(), begin_pos->position());
        Kicked(1);
      }
    } else if (std::abs(p.x - begin.x) >= kDragStart || std::abs(p.y - begin.y) >= kDragStart) {
      is_move_ball_ = true;
    }
  }
  // Outside the hit test, so a drag goes on after the ball has left the point where the touch
  // began.
  if (is_move_ball_) CheckMoveCollider();
}

void ToyBall::CheckMoveCollider() {
  SetKinematic(true);
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::RaycastHit hit;
    const engine::Vector2 pointer = Input::mousePosition();
    // The floor mask keeps the ray from stopping at the dragged ball itself. If the ray misses the
    // floor, the previous target is kept and clamped.
    if (engine::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, kFloorReach,
                                 engine::LayerMask::GetMask({"Floor"}))) {
      snap_position = Vector3(hit.point.x, distance_y, hit.point.z);
    }
  }
  // With the default distance_y, a floor hit at x 3, z -9 puts the ball at (1.5, 0.5, -7).
  snap_position.x = engine::Mathf::Clamp(snap_position.x, kMinX, kMaxX);
  snap_position.z = engine::Mathf::Clamp(snap_position.z, kMinZ, kMaxZ);
  transform()->SetPosition(snap_position);
}

void ToyBall::TouchEnd(Vector3 /*p*/) {
  is_touch_end = true;
  if (is_move_ball_) {
    if (PanelIsOpen()) {
      StopIsIEnumerator();
    } else {
      SetKinematic(false);
    }
  }
  is_move_ball_ = false;
}

// ---- head play ----

void ToyBall::StartFire(Vector3 pointA, Vector3 pointB) {
  const float distance = engine::Distance(pointA, pointB);
  // Two points in one place give no flight time to divide by.
  if (distance < 0.001f) return;
  if (BallAni) BallAni->SetEnabled(true);
  dTime = 0;
  doubleball_is_move = true;
  Is_wait_kookup = true;
  // The upward speed makes up for the fall that g causes over the planned time. From (0, 0.5, 0)
  // to (3, 4.5, 0) the distance is 5, so at ShotSpeed 20 the time is 0.25 s; with g at -10 the
  // speed is 12 along x and 16 + 1.25 = 17.25 upward.
  time = distance / ShotSpeed;
  transform()->SetPosition(pointA);
  speed =
      Vector3((pointB.x - pointA.x) / time, (pointB.y - pointA.y) / time - g * time / 2, (pointB.z - pointA.z) / time);
  Gravity = Vector3(0, 0, 0);
  // A flight counts as heading for the head unless the caller says otherwise, so a bounce has to
  // set this flag after calling StartFire, not before.
  flying_off_head_ = false;
}

void ToyBall::FixedUpdate() {
  if (!doubleball_is_move) return;
  dTime += engine::Time::fixedDeltaTime();
  Gravity.y = g * dTime;
  // A speed of 12 along x moves the ball 12 * 0.008 = 0.096 units in one step.
  Vector3 p = transform()->position() + (speed + Gravity) * kFlightFactor;
  transform()->SetPosition(p);
  const float floorY = floor_obj ? floor_obj->transform()->position().y : 0.0f;
  // Tested before the head, so reaching the floor's height ends the game instead of starting a
  // bounce. Without a floor_obj the floor is taken to be at height 0.
  if (std::abs(p.y - floorY) <= 0.5f || CheckIsBound()) {
    MoveEndPosition();
    return;
  }
  if (!heard_obj) return;
  const float toHead = engine::Distance(p, heard_obj->position());
  // The wider radius gives the pet time to begin its heading action; the bounce itself waits for
  // 0.5 units.
  if (toHead <= 2.5f && Is_wait_kookup) WaitLookUpToStartFire();
  if (toHead <= 0.5f && !flying_off_head_ && end_pos) {
    StartFire(p, end_pos->position());
    flying_off_head_ = true;
    Kicked(1);
  }
}

void ToyBall::WaitLookUpToStartFire() {
  // Cleared so that the pet is not told again in the next step, and so that TouchMove may fire
  // once more.
  Is_wait_kookup = false;
  if (PetControl* pet = PetControl::Instance.get()) pet->ActionToyBall();
}

void ToyBall::OnCollisionEnter(const engine::Collision& collision) {
  if (!ball_is_double_) return;
  const engine::GameObject* other = collision.gameObject();
  if (!other) return;
  const engine::Collider* collider = collision.collider.get();
  if (collider && collider->gameObject()->name == "Head" && end_pos) {
    // The computed flight sets the position itself, so physics must not answer the contact as
    // well.
    SetKinematic(true);
    StartFire(transform()->position(), end_pos->position());
    flying_off_head_ = true;
    Kicked(0);
  }
  // This also ends head play when the lifted ball drops to the floor without having been fired.
  if (other->tag == "Floor") MoveEndPosition();
}

// Callers first check ball_is_double_ or doubleball_is_move, and both are cleared here, so one
// head play is closed once.
void ToyBall::MoveEndPosition() {
  if (locked_camera_) {
    if (CameraControl* cam = CameraControl::Instance.get()) {
      cam->SetCanMoveCamera(true);
      cam->TargetTrans = nullptr;
    }
    locked_camera_ = false;
  }
  if (PetControl* pet = PetControl::Instance.get()) pet->Exit_ToyBall();
  if (BallAni) BallAni->SetEnabled(false);
  SetKinematic(false);
  ball_is_double_ = false;
  doubleball_is_move = false;
  Is_wait_kookup = false;
}
