/*
 * Update passes the first finger's phases to the touch handlers and then, while is_flay is set,
 * moves the throw on by one frame. A drag is placed from the finger's offset since TouchBegin, and
 * TouchEnd turns it into a throw. CheckFrisbeeFlay sends the pet after it and lands it; the pet's
 * pick-up and put-down calls move the same object. is_move_frisbee starts only while is_flay is
 * false, so a flying frisbee cannot be caught.
 */
#include "Util/ToyFrisbee.h"

#include <algorithm>

#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "UIManager/CameraControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

using engine::Input;
using engine::Vector3;
using State = PetControl::PetState;

namespace {

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, false);
}

void SetPanning(bool on) {
  if (CameraControl* cam = CameraControl::Instance.get()) cam->SetCanMoveCamera(on);
}

}  // namespace

void ToyFrisbee::Awake() {
  instance.Set(this);
  SceneLinks::frisbeeToy.Set(this);
}

void ToyFrisbee::OnDestroy() {
  instance.Clear(this);
  SceneLinks::frisbeeToy.Clear(this);
}

void ToyFrisbee::SetDogFrisbee(engine::GameObject* frisbee) { dogfrisbee = frisbee; }

void ToyFrisbee::Update() {
  if (Input::touchCount() > 0) {
    const engine::Touch touch = Input::GetTouch(0);
    const Vector3 p(touch.position.x, touch.position.y, 0);
    switch (touch.phase) {
      case engine::TouchPhase::Began: TouchBegin(p); break;
      case engine::TouchPhase::Moved: TouchMove(p); break;
      case engine::TouchPhase::Ended: TouchEnd(p); break;
      default: break;
    }
  }
  // Comes after the touch, so a frisbee let go in this frame already flies in it.
  if (is_flay) CheckFrisbeeFlay();
}

void ToyFrisbee::TouchBegin(Vector3 p) {
  // Recorded for a touch anywhere, because TouchMove decides later whether the frisbee is under
  // the finger. A finger that slides onto it still drags by the offset from here.
  begin = p;
  toy_begin_pos = transform()->position();
}

void ToyFrisbee::TouchMove(Vector3 p) {
  if (const PetControl* pet = PetControl::Instance.get()) {
    // Checked on each move, so a drag under way also stands still once the pet enters one of these
    // states.
    switch (pet->CurrentState) {
      case State::Drag:
      case State::Interactive:
      case State::ToyFrisbee:
      case State::ToyTopBall: return;
      default: break;
    }
  }
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(cam->ScreenPointToRay({p.x, p.y}), hit) && hit.gameObject() &&
        hit.gameObject()->name == gameObject()->name && !is_flay)
      is_move_frisbee = true;
  }
  if (!is_move_frisbee) return;
  SetPanning(false);
  touch_now_ = p;
  CheckMoveCollider();
}

void ToyFrisbee::TouchEnd(Vector3) {
  if (!is_move_frisbee) return;
  FrisbeeBeginFlay();
  is_move_frisbee = false;
}

void ToyFrisbee::CheckMoveCollider() {
  const float w = static_cast<float>(std::max(1, engine::Screen::width()));
  const float h = static_cast<float>(std::max(1, engine::Screen::height()));
  const float dx = touch_now_.x - begin.x, dy = touch_now_.y - begin.y;
  // On a 1080 x 1920 screen, a finger moved by (270, 480) shifts a frisbee resting at 0.05 by 0.6
  // in x and -0.107 in z. The test gives 0.157, above distance_y, so the height becomes 0.05 + 1.4
  // = 1.45. A downward drag fails the test and keeps the resting height.
  snap_position.x = toy_begin_pos.x + dx * 2.4f / w;
  // The test and the height use different factors.
  snap_position.y = toy_begin_pos.y + dy * 0.24f / w > distance_y ? toy_begin_pos.y + dy * 5.6f / h : distance_y;
  snap_position.z = toy_begin_pos.z - dy * 0.24f / w;
  transform()->SetPosition(snap_position);
}

void ToyFrisbee::FrisbeeBeginFlay() {
  // Both the 2 units flown and the 1.5-fold height are measured from this point.
  begin_flay_pos = transform()->position();
  is_flay = true;
  is_top = false;
  is_checktoget = true;
  put_back_on_landing_ = false;
  // The drag held the room camera; the throw gives its panning back.
  SetPanning(true);
  Play(frisbeeshoot);
}

void ToyFrisbee::CheckFrisbeeFlay() {
  const float dt = engine::Time::deltaTime();
  snap_position = transform()->position();
  // Sent once per throw. A missing pet counts as a refusal, and a throw that lands before 2 units
  // stays where it fell.
  if (is_checktoget && engine::Distance(snap_position, begin_flay_pos) >= 2) {
    is_checktoget = false;
    Play(frisbeedown);
    PetControl* pet = PetControl::Instance.get();
    put_back_on_landing_ = !pet || !pet->Enter_ToyFrisbee();
  }
  // This tests the position left by the previous frame. A frisbee let go at the resting height
  // therefore lands at once, without rising.
  if (snap_position.y <= distance_y) {
    is_flay = false;
    snap_position.y = distance_y;
    if (put_back_on_landing_) {
      put_back_on_landing_ = false;
      const Vector3 back = GetBackPosition();
      snap_position = Vector3(back.x, distance_y, back.z);
    }
    transform()->SetPosition(snap_position);
    return;
  }
  snap_position.z += 2 * dt;
  if (!is_top) {
    snap_position.y += dt;
    // Let go at 1.45, it climbs 1 unit per second until it passes 2.175, after about 0.7 s, then
    // needs about 2.1 s to come down to 0.05.
    if (snap_position.y > 1.5f * begin_flay_pos.y) is_top = true;
  } else {
    snap_position.y -= dt;
    if (floor) {
      const auto* box = floor->GetComponent<engine::BoxCollider>();
      // A floor centred at z 0 with a box 10 deep gives a limit of 10. There the frisbee stops
      // going forward and falls at double speed.
      const float limit = floor->transform()->position().z + (box ? box->size.z / 2 : 0) + 5;
      if (snap_position.z >= limit) {
        snap_position.z = limit;
        snap_position.y -= dt;
      }
    }
  }
  transform()->SetPosition(snap_position);
  Vector3 euler = transform()->eulerAngles();
  euler.y += 15;
  transform()->SetEulerAngles(euler);
}

Vector3 ToyFrisbee::GetToyFrisbeePosition() {
  _Toyposition = transform()->position();
  return _Toyposition;
}

void ToyFrisbee::GetFrisBeeEnd() {
  if (dogfrisbee) dogfrisbee->SetActive(true);
  // Moved and not deactivated, so its Update keeps running. The shift is relative, while
  // GetFirsBeeBackEnd sets the height outright and so undoes it.
  transform()->SetPosition(transform()->position() - Vector3(0, 10, 0));
}

void ToyFrisbee::GetFirsBeeBackEnd(Vector3 pos) {
  if (dogfrisbee) dogfrisbee->SetActive(false);
  transform()->SetPosition(Vector3(pos.x, distance_y, pos.z));
}

Vector3 ToyFrisbee::GetBackPosition() {
  // The divisions are on whole numbers: 1080 x 1920 gives the point (540, 240).
  randomposition = engine::Vector2(static_cast<float>(engine::Screen::width() / 2),
                                   static_cast<float>(engine::Screen::height() / 8));
  engine::Camera* cam = engine::Camera::main();
  engine::RaycastHit hit;
  // Against the floor's layer only: the frisbee resting at the return point, or the pet standing
  // there, must not turn the next return point into the world origin.
  if (cam && floor &&
      engine::Physics::Raycast(cam->ScreenPointToRay(randomposition), hit, engine::Mathf::Infinity,
                               engine::LayerMask::GetMask({"Floor"})) &&
      hit.gameObject() == floor.get())
    return hit.point;
  return Vector3(0, 0, 0);
}

void ToyFrisbee::StopPlay() {
  // A stopped drag leaves the frisbee where it was held and frees the camera; a stopped flight
  // goes to the return point without landing.
  if (is_move_frisbee) {
    is_move_frisbee = false;
    SetPanning(true);
  }
  if (!is_flay) return;
  is_flay = false;
  is_checktoget = false;
  put_back_on_landing_ = false;
  const Vector3 back = GetBackPosition();
  transform()->SetPosition(Vector3(back.x, distance_y, back.z));
}
