/*
 * Turns touches into changes of the pet's transform. TouchBegin records where the finger and the
 * pet started and casts a ray to choose between moving and turning; TouchMove then works from
 * those starting values until TouchEnd clears the choice. Two fingers go to MultipleMove, which
 * only requests a scale step through flag and moveSpeed, and LateUpdate applies it later in the
 * same frame. The pause and reset buttons ask the camera view whether its information panel is
 * open.
 */
#include "AR/PetTouchControl.h"

#include <cmath>

#include "AR/CamerControl.h"
#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UISprite.h"

using engine::Input;
using engine::TouchPhase;

namespace {
constexpr float kMovePerPixel = 0.005f;
constexpr float kTurnPerPixel = 0.5f;
constexpr float kBudgetStep = 0.1f;
// The budget grows and shrinks in steps of 0.1, which floats do not hold exactly: this keeps it
// from taking one step past either end.
constexpr float kBudgetSlack = 1e-3f;

// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here, while 450 becomes 90.
float Degrees360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

void PetTouchControl::Awake() {
  instance.Set(this);
  // The second link offers this object through the PetTouch interface, whose SetPet supplies the
  // pet.
  SceneLinks::petTouch.Set(this);
}

void PetTouchControl::OnDestroy() {
  instance.Clear(this);
  SceneLinks::petTouch.Clear(this);
}

// Without a camera view the answer is false, so the buttons still work.
bool PetTouchControl::InfoShown() {
  CamerControl* view = CamerControl::instance.get();
  return view && view->info_is_visible;
}

void PetTouchControl::Update() {
  const int count = Input::touchCount();
  if (count == 1) {
    const engine::Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
      case TouchPhase::Began: TouchBegin(touch.position); break;
      case TouchPhase::Moved: TouchMove(touch.position); break;
      case TouchPhase::Ended: TouchEnd(); break;
      case TouchPhase::Stationary:
      case TouchPhase::Canceled: break;
    }
  } else if (count >= 2) {
    MultipleMove(Input::GetTouch(0), Input::GetTouch(1));
  }
  // Lifting a finger ends the gesture, so the next pinch cannot be measured against old positions.
  if (count < 2) pinching_ = false;
}

void PetTouchControl::LateUpdate() {
  if (!flag) return;
  // Cleared before the pet is checked, so a step requested without a pet is not saved up for a
  // later one.
  flag = false;
  if (!Obj_pet) return;
  engine::Transform* pet = Obj_pet->transform();
  // The step is relative to the current size and to the frame time: at 0.02 s a frame it
  // multiplies the scale by 1.02 or 0.98.
  pet->SetLocalScale(pet->localScale() * (1 + engine::Time::deltaTime() * moveSpeed));
}

void PetTouchControl::TouchBegin(engine::Vector2 position) {
  // Both modes are cleared first, so a touch whose ray meets nothing cannot continue an earlier
  // drag.
  is_move = false;
  is_roation = false;
  if (!Obj_pet) return;
  begin_position = {position.x, position.y, 0};
  begin_pet_positon = Obj_pet->transform()->position();
  const engine::Vector3 euler = Obj_pet->transform()->eulerAngles();
  begin_pet_roation = {Degrees360(euler.x), Degrees360(euler.y), Degrees360(euler.z)};
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(position), hit)) return;
  engine::GameObject* object = hit.gameObject();
  if (object && object->tag == "Player") {
    is_move = true;
  } else {
    is_roation = true;
  }
}

void PetTouchControl::TouchMove(engine::Vector2 position) {
  if (is_move) MovePet(position);
  if (is_roation) RoationPet(position);
}

void PetTouchControl::TouchEnd() {
  is_move = false;
  is_roation = false;
}

void PetTouchControl::MovePet(engine::Vector2 position) {
  if (!Obj_pet) return;
  // Measured from the start of the touch rather than added up frame by frame: 200 pixels to the
  // right puts the pet 1 unit right of where it began. Its depth stays as it was.
  snap_position = {begin_pet_positon.x + kMovePerPixel * (position.x - begin_position.x),
                   begin_pet_positon.y + kMovePerPixel * (position.y - begin_position.y), begin_pet_positon.z};
  Obj_pet->transform()->SetPosition(snap_position);
}

void PetTouchControl::RoationPet(engine::Vector2 position) {
  if (!Obj_pet) return;
  // A pet that began at 180 degrees and is dragged 100 pixels right faces 180 - 50 = 130.
  const float heading = begin_pet_roation.y - kTurnPerPixel * (position.x - begin_position.x);
  Obj_pet->transform()->SetEulerAngles({0, heading, 0});
}

void PetTouchControl::MultipleMove(const engine::Touch& first, const engine::Touch& second) {
  // The first frame of a gesture only records positions, as there is nothing yet to compare them
  // with.
  const bool fresh = !pinching_ || first.phase == TouchPhase::Began || second.phase == TouchPhase::Began;
  if (!fresh) {
    const float now = engine::Distance(first.position, second.position);
    const float before = engine::Distance(oldPosition1, oldPosition2);
    if (now > before) {
      // Each frame spends one step however far the fingers travelled. From the initial 5 that
      // allows 50 steps of growth or 40 of shrinking.
      if (distance < 10 - kBudgetSlack) {
        moveSpeed = 1;
        distance += kBudgetStep;
        flag = true;
      }
    } else if (now < before) {
      if (distance > 1 + kBudgetSlack) {
        moveSpeed = -1;
        distance -= kBudgetStep;
        flag = true;
      }
    }
  }
  oldPosition1 = first.position;
  oldPosition2 = second.position;
  pinching_ = true;
}

void PetTouchControl::PauseAnimation() {
  AudioManager::Click();
  if (InfoShown()) return;
  // Flipped first, and the calls below use the new value: the first press makes it false, passes
  // true to SetAnimationState and shows "bofang".
  is_animation = !is_animation;
  PetControl* pet = Obj_pet ? Obj_pet->GetComponent<PetControl>() : nullptr;
  if (pet) pet->SetAnimationState(!is_animation);
  if (button_pause) {
    if (engine::Transform* icon = button_pause->transform()->Find("Icon"))
      if (auto* sprite = icon->gameObject()->GetComponent<engine::UISprite>())
        sprite->SetSpriteName(is_animation ? "zanting" : "bofang");
  }
}

void PetTouchControl::ResetPOsition() {
  AudioManager::Click();
  if (InfoShown() || !Obj_pet) return;
  engine::Transform* pet = Obj_pet->transform();
  pet->SetPosition({0, -3, 0});
  pet->SetEulerAngles({0, 180, 0});
  pet->SetLocalScale({3, 3, 3});
}
