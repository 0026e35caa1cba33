/*
 * Runs the pet as a state machine: Enter_ methods set CurrentState and start the animation, agent
 * or camera work, and Update handles touches and then runs the Update_ method of the current
 * state. Walks, the frisbee fetch and the door walk are steered through PetAgent, with the
 * animator's Move and Speed set alongside. A tap on the pet, waking and the end of a meal lead to
 * the close-up, which borrows the camera until DelayShowUI gives it back. The talk-back is
 * restarted, paused or stopped as these states change.
 */
#include "Pet/PetControl.h"

#include <algorithm>
#include <cmath>

#include "GameController/PetStatusController.h"
#include "GameData/GameData.h"
#include "GameManager/AudioManager.h"
#include "UIManager/CameraControl.h"
#include "UIManager/UIController.h"
#include "Util/MoveItemBall.h"
#include "Util/ToyFrisbee.h"
#include "Utilities/SceneLinks.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

using engine::Input;
using engine::Log;
using engine::Time;
using engine::Vector2;
using engine::Vector3;
using TalkState = PetTalkBack::RepeatStates;

namespace {

// The tap routine and the delayed call are started and cancelled by these names, so both ends must
// use the same constant.
constexpr const char* kTapWindow = "CheckIsDoubleOrOneClick";
constexpr const char* kDelayShowUI = "DelayShowUI";
const Vector3 kFacingCamera{0, 180, 0};

// A tap accepts a floor by its object name, while RandomMove asks for the tag "Floor"; a new floor
// needs both to serve taps and strolls.
bool IsFloorName(const std::string& name) {
  return name == "Floor_Carpet_Grey" || name == "Floor_Wood" || name == "Floor_Carpet_Blue" || name == "floorbox";
}

Vector3 Pointer() {
  const Vector2 p = Input::mousePosition();
  return {p.x, p.y, 0};
}

// The object under the pointer from the main camera, or null.
engine::GameObject* PointerHit(engine::RaycastHit& hit) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit)) return nullptr;
  return hit.gameObject();
}

float Now() { return static_cast<float>(Time::time()); }

}  // namespace

// ---- lifecycle ----

void PetControl::Awake() {
  Instance.Set(this);
  SceneLinks::pet.Set(this);
  PetTrans = transform();
  PetAni = GetComponentInChildren<engine::Animator>(true);
  PetAgent = GetComponent<engine::NavMeshAgent>();
  repeatSet = nullptr;
  for (auto& c : gameObject()->components()) {
    if (dynamic_cast<PetTalkBack*>(c.get())) {
      repeatSet = c.get();
      break;
    }
  }
}

void PetControl::OnDestroy() {
  Instance.Clear(this);
  SceneLinks::pet.Clear(this);
}

void PetControl::Start() {
  // A state already set to Eat or Sleep before the first frame is kept, since opening the close-up
  // would overwrite it. AR and Dress start nothing here.
  switch (CurrenScene) {
    case SceneType::InDoor:
    case SceneType::OutDoor: StartRoutine("WaitDogToRun", WaitDogToRun()); break;
    case SceneType::Kitchen:
      if (CurrentState != PetState::Eat) Enter_Interactive();
      break;
    case SceneType::BedRoom:
      if (CurrentState != PetState::Sleep) Enter_Interactive();
      break;
    case SceneType::AR:
    case SceneType::Dress: break;
  }
}

engine::Routine PetControl::WaitDogToRun() {
  co_await engine::WaitForSeconds{0.5f};
  PlayClip(_gameload);
  if (PlayerStartTarget) {
    Enter_Move(PlayerStartTarget->position(), 1);
  } else {
    Log::Warning("[PetControl] no start target for the start run");
  }
}

void PetControl::Update() {
  // A drag ends on release wherever the finger is, the interface included.
  if (is_drag && Input::GetMouseButtonUp(0)) {
    Exit_Drag();
  } else if (CheckCanTouch()) {
    UpdateTouch();
  }
  // Touches come first, so a state entered by a touch gets its first update in the same frame.
  // Sleep, Eat and ToyBall have no per-frame work and last until another method changes the state.
  switch (CurrentState) {
    case PetState::Idle: Update_Idle(); break;
    case PetState::Move: Update_Move(); break;
    case PetState::Drag: Update_Drag(); break;
    case PetState::Interactive: Update_Interactive(); break;
    case PetState::ToOtherScene: Update_OtherScene(); break;
    case PetState::ToyFrisbee: Update_ToyFrisbee(); break;
    case PetState::ToyTopBall: Update_ToyTopBall(); break;
    default: break;
  }
  if (CurrentState != PetState::Move) {
    // Outside Move the turn value eases back to 0 by a share equal to the frame time: at 0.02 s,
    // 0.5 becomes 0.49. The clamp keeps a frame longer than one second from overshooting.
    currentRotate += (0 - currentRotate) * engine::Mathf::Clamp(Time::deltaTime(), 0.0f, 1.0f);
    if (PetAni) PetAni->SetFloat("Rotate", currentRotate);
  }
}

// ---- touches ----

bool PetControl::CheckCanTouch() const {
  if (UIController::IsMouseOverUI()) return false;
  if (CurrenScene == SceneType::AR) return false;
  if (const PetStatusController* needs = PetStatusController::GetSingleton(); needs && needs->GetIsSleep()) return false;
  if (const auto* ball = SceneLinks::ballToy.get(); ball && (ball->Ball_is_Double() || ball->is_move_ball()))
    return false;
  switch (CurrentState) {
    case PetState::Interactive:
    case PetState::Sleep:
    case PetState::ToOtherScene:
    case PetState::ToyBall:
    case PetState::ToyFrisbee:
    case PetState::ToyTopBall: return false;
    default: return true;
  }
}

void PetControl::UpdateTouch() {
  const Vector3 pointer = Pointer();
  if (Input::GetMouseButtonDown(0)) {
    begin = pointer;
    begin_time = Now();
    TouchBegin();
  } else if (Input::GetMouseButton(0)) {
    // Lifting needs a press that began on the pet, at least 1 s of holding and a rise of at least
    // 5 pixels, indoors only. A tap needs less than 0.3 s and travel under 1% of the screen width
    // (10.8 pixels at 1080), so one press cannot be both.
    if (CurrenScene == SceneType::InDoor && !is_drag && touch_is_pet && pointer.y - begin.y >= 5 &&
        Now() - begin_time >= 1) {
      Enter_Drag();
    }
  } else if (Input::GetMouseButtonUp(0)) {
    if (is_drag) {
      Exit_Drag();
    } else if (touch_is_pet && engine::Distance(pointer, begin) < 0.01f * static_cast<float>(engine::Screen::width()) &&
               Now() - begin_time < 0.3f) {
      Enter_Interactive();
    }
  }
}

void PetControl::TouchBegin() {
  // Each press decides afresh whether it is on the pet: a press on nothing is not on the pet.
  touch_is_pet = false;
  engine::RaycastHit hit;
  engine::GameObject* go = PointerHit(hit);
  if (!go) return;
  if (go->CompareTag("Player")) {
    touch_is_pet = true;
    return;
  }
  if (IsFloorName(go->name)) {
    TouchPos = Vector3(hit.point.x, 0.1f, hit.point.z);
    // Stopping the earlier window keeps it from resetting tap_count, so a second press within 0.2
    // s raises the count to 2 and one walk starts, not two.
    StopRoutine(kTapWindow);
    StartRoutine(kTapWindow, CheckIsDoubleOrOneClick(TouchPos));
  }
}

// Waits before acting, because a first tap cannot yet be told from a double one, nor a tap from a
// pan. A lone tap walks with speed 0, two or more run with speed 1, and a pan drops the taps
// without a walk. With no room camera, no press counts as a pan.
engine::Routine PetControl::CheckIsDoubleOrOneClick(Vector3 target) {
  tap_count += 1;
  co_await engine::WaitForSeconds{0.2f};
  bool panned = false;
  if (CameraControl* cam = CameraControl::Instance.get()) {
    panned = cam->PannedThisTouch();
  } else {
    Log::Warning("[PetControl] the room has no room camera; a floor tap cannot tell a pan");
  }
  if (!panned) {
    const bool run = tap_count >= 2;
    PlayClip(run ? touch_doublqclick : touch_click);
    Enter_Move(target, run ? 1.0f : 0.0f);
    if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangeCurrentPetDataHappy(5, false);
  }
  tap_count = 0;
}

// ---- idle, walks ----

void PetControl::Enter_Idle() {
  CurrentState = PetState::Idle;
  IdleTime = 0;
}

void PetControl::Update_Idle() {
  if (!InRoomWithFloor()) return;
  IdleTime += Time::deltaTime();
  if (IdleTime < 5) return;
  // IdleTime is not cleared on this return, so once 5 s are up the test repeats each frame until
  // the current clip is past 80%; a stroll then does not cut it short early on.
  if (!PetAni || PetAni->GetCurrentAnimatorStateInfo(0).normalizedTime <= 0.8f) return;
  IdleTime = 0;
  if (engine::Random::Range(0, 3) != 0) RandomMove();
}

// Picks a point within 3.5 units of the camera's x (camera at 2: from -1.5 to 5.5) and within the
// floor's depth, then casts a ray down from 3 units above the floor. A miss, an object without the
// Floor tag in the way or a point past the edge ends the try; the pet stays idle and Update_Idle
// waits another 5 s.
void PetControl::RandomMove() {
  if (!Floor) return;
  const auto* box = Floor->gameObject()->GetComponent<engine::BoxCollider>();
  engine::Camera* cam = engine::Camera::main();
  if (!box || !cam) return;
  const Vector3 floor = Floor->position();
  const float camX = cam->transform()->position().x;
  const float x = engine::Random::Range(camX - 3.5f, camX + 3.5f);
  const float z = engine::Random::Range(floor.z - box->size.z / 2, floor.z + box->size.z / 2);
  randomposition = Vector3(x, floor.y + 3, z);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(randomposition, engine::Vec3::down, hit)) return;
  engine::GameObject* go = hit.gameObject();
  if (!go || !go->CompareTag("Floor") || !CheckIsBound(hit.point)) return;
  Enter_Move(hit.point, engine::Random::Range(0, 2) == 0 ? 0.0f : 1.0f);
}

// The bounds are the collider's size laid around the transform's position, edges included; scale,
// rotation and the collider's own centre do not enter. A size.x of 10 around x 1 allows -4 to 6.
bool PetControl::CheckIsBound(Vector3 point) const {
  if (!Floor) return false;
  const auto* box = Floor->gameObject()->GetComponent<engine::BoxCollider>();
  if (!box) return false;
  const Vector3 c = Floor->position();
  return point.x >= c.x - box->size.x / 2 && point.x <= c.x + box->size.x / 2 && point.z >= c.z - box->size.z / 2 &&
         point.z <= c.z + box->size.z / 2;
}

// speed is the animator's value, 0 for a walk and 1 for a run, not units per second: above 0.6 the
// agent gets a speed of 2, otherwise 1.
void PetControl::Enter_Move(Vector3 pos, float speed) {
  CurrentState = PetState::Move;
  // A turn to the camera may still be running from the last arrival; left alive, it would compete
  // with the walk for the pet's rotation.
  engine::Tween::Kill(gameObject());
  if (PetAgent) {
    PetAgent->SetSpeed(speed > 0.6f ? 2.0f : 1.0f);
    PetAgent->SetAcceleration(5);
  }
  if (PetAni) {
    PetAni->SetBool("Move", true);
    PetAni->SetFloat("Speed", speed);
  }
  SetRotate();
  if (PetAgent) {
    PetAgent->SetIsStopped(false);
    if (PetAgent->isActiveAndEnabled()) PetAgent->SetDestination(pos);
  }
}

void PetControl::Update_Move() {
  // A missing agent counts as arrived, so the pet cannot hang in Move. The sound follows the
  // agent's speed, which Enter_Move sets to 2 for a run.
  if (!PetAgent || PetAgent->remainingDistance() <= 0.1f) {
    if (PetAgent) PetAgent->SetIsStopped(true);
    if (PetAni) PetAni->SetBool("Move", false);
    PlayClip(PetAgent && PetAgent->speed() >= 2 ? RunAudio : MoveAudio);
    Exit_Move();
    Enter_Idle();
  } else {
    SetRotate();
  }
}

void PetControl::Exit_Move() {
  currentRotate = 0;
  TurnToCamera(1.2f);
}

// Feeds the animator's turn value: the ground angle from the pet's forward to the destination,
// divided by 180, gives -1 to 1. An angle of 90 aims at 0.5, and from 0 a frame of 0.02 s moves
// the value to 0.01. A destination at the pet's own place gives no direction and counts as
// straight ahead.
void PetControl::SetRotate() {
  if (!PetAgent) return;
  Vector3 to = PetAgent->destination() - transform()->position();
  to.y = 0;
  Vector3 fwd = transform()->forward();
  fwd.y = 0;
  const float a = engine::Magnitude(to) > 1e-5f ? engine::SignedAngle(fwd, to, engine::Vec3::up) : 0.0f;
  currentRotate += (a / 180 - currentRotate) * engine::Mathf::Clamp(Time::deltaTime(), 0.0f, 1.0f);
  if (PetAni) PetAni->SetFloat("Rotate", currentRotate);
}

void PetControl::PetMoveFollowCamera(float move_d) {
  if (CurrentState == PetState::ToOtherScene) return;
  // A sleeping or eating pet stays where it is: walking would leave those states without their
  // exits, with the sleep mark still up or the meal under way.
  if (CurrentState == PetState::Sleep || CurrentState == PetState::Eat) return;
  const Vector3 p = transform()->position();
  Enter_Move(Vector3(move_d, p.y, p.z), engine::Random::Range(0, 2) == 0 ? 0.0f : 1.0f);
}

// Halts a walk without the arrival sound or the turn of Exit_Move. Callers must run it before they
// set the new state, since it does nothing once CurrentState is no longer Move.
void PetControl::StopWalk() {
  if (CurrentState != PetState::Move) return;
  if (PetAgent) PetAgent->SetIsStopped(true);
  if (PetAni) PetAni->SetBool("Move", false);
}

// ---- drag ----

void PetControl::Enter_Drag() {
  StopWalk();
  CurrentState = PetState::Drag;
  is_drag = true;
  if (CameraControl* cam = CameraControl::Instance.get()) {
    cam->SetCanMoveCamera(false);
  } else {
    Log::Warning("[PetControl] the room has no room camera to hold while dragging");
  }
  if (PetAni) PetAni->SetBool("ActionDrag", true);
  PlayClip(DragAudio);
  if (GameDataSpace::GameData::IsGuide) {
    if (auto* guide = SceneLinks::dragGuide.get()) guide->Hide();
  }
}

void PetControl::Update_Drag() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const Vector2 p = Input::mousePosition();
  const Vector3 world = cam->ScreenToWorldPoint(Vector3(p.x, p.y, 10));
  Vector3 pos = transform()->position();
  pos.x = world.x;
  // While x follows the finger at a depth of 10 from the camera, z comes straight from the screen
  // height: -8 at the bottom, -2 halfway, 4 at the top. The max prevents a division by 0.
  pos.z = p.y / static_cast<float>(std::max(1, engine::Screen::height())) * 12 - 8;
  transform()->SetPosition(pos);
}

void PetControl::Exit_Drag() {
  if (PetAni) PetAni->SetBool("ActionDrag", false);
  is_drag = false;
  Enter_Idle();
  if (CameraControl* cam = CameraControl::Instance.get()) cam->SetCanMoveCamera(true);
}

// ---- the close-up ----

void PetControl::Enter_Interactive() {
  StopWalk();
  // A return to the room view still pending must not end this close-up.
  CancelInvoke(kDelayShowUI);
  CurrentState = PetState::Interactive;
  // When a tap opens the close-up, Update_Interactive runs in the same frame and sees the same
  // release; with this false, that release is not taken as a touch on the pet.
  CanInteractive = false;
  if (InRoomWithFloor()) {
    if (auto* hud = SceneLinks::hudCloseUp.get()) hud->SetDownButtonState(false);
    TurnToCamera(0.5f);
  }
  if (CameraControl* control = CameraControl::Instance.get()) {
    control->SetCanMoveCamera(false);
    CameraTrans = control->CameraTrans;
    // Already in the close-up (from sleep or a meal): the room view saved before stays.
    if (!camera_saved_) {
      CameraPos = control->CameraPosition();
      CameraRot = control->CameraRotation();
      camera_saved_ = true;
    }
    const Vector3 p = transform()->position();
    const float back = CurrenScene == SceneType::InDoor ? 4.5f : 3.5f;
    // The camera goes to the side the pet faces at a yaw of 180, which is lower z: for a pet at z
    // 1 indoors, to z -3.5 at height 2, tilted by 15 degrees.
    control->GlideTo(Vector3(p.x, 2, p.z - back), Vector3(15, 0, 0), 0.6f);
  }
  SetTalkBack(TalkState::Restart);
}

// Only a press that starts on the pet arms CanInteractive. The release then decides: nearly still
// and under 0.2 s is a tap, more than 100 pixels is a swipe, and anything between is ignored.
void PetControl::Update_Interactive() {
  if (UIController::IsMouseOverUI()) return;
  const Vector3 pointer = Pointer();
  if (Input::GetMouseButtonDown(0)) {
    CanInteractive = false;
    engine::RaycastHit hit;
    engine::GameObject* go = PointerHit(hit);
    if (go && go->CompareTag("Player")) {
      CanInteractive = true;
      InteracTime = Now();
      InteracPos = pointer;
      InteracName = go->name;
    }
    if (InRoomWithFloor()) {
      if (auto* hud = SceneLinks::hudCloseUp.get()) hud->HideInteractGuide();
    }
    return;
  }
  if (!Input::GetMouseButtonUp(0) || !CanInteractive) return;
  CanInteractive = false;
  const Vector3 d = pointer - InteracPos;
  const float moved = engine::Magnitude(d);
  if (moved < 0.2f && Now() - InteracTime < 0.2f) {
    if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangeCurrentPetDataDefult(5, false);
    if (PetAni) PetAni->SetTrigger("Interact");
    int type = 0;
    AudioClipPtr clip;
    if (InteracName == "Head") type = 1, clip = touch_Head;
    else if (InteracName == "Belly") type = 2, clip = touch_Belly;
    else if (InteracName == "LeftFeet") type = 3, clip = touch_LeftFeet;
    else if (InteracName == "RightFeet") type = 4, clip = touch_RightFeet;
    if (type != 0) {
      if (PetAni) PetAni->SetInteger("InteractType", type);
      PlayClip(clip);
    }
    SetRepeatState();
  } else if (moved > 100) {
    int type;
    AudioClipPtr clip;
    // The longer axis wins, and a tie goes to the vertical. A swipe of (150, 40) is horizontal to
    // the right, giving 7 for a pet in a Sit state and 5 otherwise; (30, -120) gives 10.
    if (std::abs(d.x) > std::abs(d.y)) {
      const bool sitting = PetAni && PetAni->GetCurrentAnimatorStateInfo(0).IsTag("Sit");
      if (sitting) type = d.x > 0 ? 7 : 8, clip = touch_Roll;
      else type = d.x > 0 ? 5 : 6, clip = touch_Turn;
    } else {
      if (d.y > 0) type = 9, clip = touch_Up;
      else type = 10, clip = touch_Down;
    }
    if (PetAni) PetAni->SetInteger("InteractType", type);
    PlayClip(clip);
    SetRepeatState();
    if (PetAni) PetAni->SetTrigger("Interact");
  }
}

// With a saved view the state stays Interactive while the camera glides back, so room touches
// remain off until DelayShowUI runs at 0.7 s, just after the 0.6 s glide. With no camera or no
// saved view there is nothing to wait for, and the pet is idle at once.
void PetControl::Exit_Interactive() {
  SetTalkBack(TalkState::Stop);
  CameraControl* control = CameraControl::Instance.get();
  if (camera_saved_ && control) {
    control->GlideTo(CameraPos, engine::EulerAngles(CameraRot), 0.6f);
    Invoke(kDelayShowUI, 0.7f, [this] { DelayShowUI(); });
  } else {
    camera_saved_ = false;
    Enter_Idle();
  }
}

void PetControl::DelayShowUI() {
  // Cleared only after the glide, so a close-up reopened during it keeps the room view saved
  // before and does not save a camera that is halfway back.
  camera_saved_ = false;
  if (CameraControl* cam = CameraControl::Instance.get()) {
    cam->SetCanMoveCamera(true);
  } else {
    Log::Warning("[PetControl] the room has no room camera to give panning back to");
  }
  if (auto* hud = SceneLinks::hudCloseUp.get()) {
    hud->SetDownButtonState(true);
  } else if (InRoomWithFloor()) {
    Log::Warning("[PetControl] the room has no HUD to give its buttons back");
  }
  // Sleep or a meal may have begun meanwhile; only a close-up still open ends here.
  if (CurrentState == PetState::Interactive) Enter_Idle();
}

// ---- sleep and meals ----

void PetControl::ChangeZZZVisible(bool var) {
  if (zzz_obj) zzz_obj->SetActive(var);
  // Showing the mark also puts the pet to sleep; hiding it does not wake the pet, which takes
  // Exit_Sleep.
  if (var) Enter_Sleep();
}

void PetControl::Enter_Sleep() {
  CurrentState = PetState::Sleep;
  // SetRepeatState leaves a paused talk-back alone, so the pet's own sounds do not disturb the
  // pause; Enter_Interactive ends it with Restart.
  SetTalkBack(TalkState::Pause);
  if (PetAni) PetAni->SetTrigger("ActionSleep");
}

void PetControl::Exit_Sleep() {
  if (PetAni) PetAni->SetTrigger("ActionExitSleep");
  Enter_Interactive();
}

void PetControl::Enter_Eat() {
  CurrentState = PetState::Eat;
  SetTalkBack(TalkState::Pause);
  if (auto* bar = SceneLinks::kitchenBar.get()) {
    bar->PetCanEat();
  } else {
    Log::Warning("[PetControl] the scene has no kitchen bar to start the meal");
  }
  if (PetAni) PetAni->SetBool("ActionEat", true);
}

void PetControl::Exit_Eat() {
  if (PetAni) PetAni->SetBool("ActionEat", false);
  Enter_Interactive();
}

// ---- the door walk ----

void PetControl::Enter_OtherScene(Vector3 pos, SceneStatusController::EnumSceneStatus scene) {
  if (CurrentState == PetState::Interactive || CurrentState == PetState::ToOtherScene) return;
  CurrentState = PetState::ToOtherScene;
  scene_other = scene;
  if (PetAgent) PetAgent->SetSpeed(2);
  if (PetAni) {
    PetAni->SetBool("Move", true);
    PetAni->SetFloat("Speed", 1);
  }
  if (PetAgent) {
    PetAgent->SetIsStopped(false);
    if (PetAgent->isActiveAndEnabled()) PetAgent->SetDestination(Vector3(pos.x, 0.1f, pos.z));
  }
  IsFirstReach = true;
}

// The room change is asked for once, when 1.5 units or less are left. IsFirstReach blocks later
// frames, since the state stays ToOtherScene and this keeps running. Without an agent the distance
// counts as 0, so the change comes at the first update.
void PetControl::Update_OtherScene() {
  const float left = PetAgent ? PetAgent->remainingDistance() : 0.0f;
  if (left > 1.5f || !IsFirstReach) return;
  IsFirstReach = false;
  if (PetAni) PetAni->SetBool("Move", false);
  if (PetAgent) PetAgent->SetIsStopped(true);
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) {
    status->ChangeScene(scene_other);
  } else {
    Log::Warning("[PetControl] no progress controller to change the room");
  }
}

// ---- toys ----

void PetControl::Enter_ToyBall() {
  if (CurrentState == PetState::Interactive || CurrentState == PetState::ToOtherScene) return;
  StopWalk();
  CurrentState = PetState::ToyBall;
  transform()->SetPosition(Vector3(-10.08f, 0.1f, -1.5f));
  engine::Tween::Kill(gameObject());
  engine::Tween::Rotate(gameObject(), Vector3(0, 90, 0), 0.3f);
}

void PetControl::ActionToyBall() {
  if (PetAni) PetAni->SetTrigger("ActionToyBall");
}

void PetControl::Exit_ToyBall() {
  if (CurrentState == PetState::Interactive || CurrentState == PetState::ToOtherScene) return;
  TurnToCamera(0.3f);
  Enter_Idle();
}

// False means the fetch was refused with state, agent and animator untouched, which is why the
// checks come before the state is set.
bool PetControl::Enter_ToyFrisbee() {
  if (CurrentState == PetState::Interactive || CurrentState == PetState::ToOtherScene ||
      CurrentState == PetState::ToyTopBall)
    return false;
  ToyFrisbee* toy = ToyFrisbee::instance.get();
  if (!toy) return false;
  CurrentState = PetState::ToyFrisbee;
  if (PetAni) {
    PetAni->SetFloat("Speed", 0.5f);
    PetAni->SetBool("Move", true);
  }
  ToyFrisbeePos = toy->GetToyFrisbeePosition();
  if (PetAgent) {
    PetAgent->SetSpeed(1.5f);
    PetAgent->SetIsStopped(false);
    if (PetAgent->isActiveAndEnabled()) PetAgent->SetDestination(ToyFrisbeePos);
    PetAgent->SetAcceleration(10);
  }
  ToyFrisbeeStep = 0;
  time_add = 0;
  time_add1 = 0;
  PlayClip(Toy_ToyFrisbee);
  if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangeCurrentPetDataHappy(5, false);
  return true;
}

// A missing or disabled agent will not get any closer, so it counts as arrived; otherwise the
// steps that wait for it could wait without end.
bool PetControl::AgentAtPathEnd() const {
  return !PetAgent || !PetAgent->isActiveAndEnabled() || PetAgent->remainingDistance() <= 0.1f;
}

// ToyFrisbeeStep carries the fetch: 0 chases the frisbee, 1 waits 0.5 s, 2 runs to the back
// position, and 3 waits 0.15 s, reports the return and goes idle. Each timer is used once in a
// fetch, so clearing both in Enter_ToyFrisbee is enough.
void PetControl::Update_ToyFrisbee() {
  ToyFrisbee* toy = ToyFrisbee::instance.get();
  if (!toy) {
    // The frisbee has gone with its scene part: nothing left to fetch.
    if (PetAgent) PetAgent->SetIsStopped(true);
    if (PetAni) PetAni->SetBool("Move", false);
    Enter_Idle();
    return;
  }
  const Vector3 here = transform()->position();
  switch (ToyFrisbeeStep) {
    case 0: {
      const Vector3 frisbee = toy->GetToyFrisbeePosition();
      // A landed frisbee the agent cannot reach counts as reached where its path ends.
      const bool reached = engine::Distance(here, frisbee) < 0.7f || (toy->GetCanDiao() && AgentAtPathEnd());
      if (!reached) {
        ToyFrisbeePos = frisbee;
        if (PetAgent && PetAgent->isActiveAndEnabled()) PetAgent->SetDestination(frisbee);
        break;
      }
      ToyFrisbeeStep = 1;
      if (toy->GetCanDiao()) {
        if (PetAgent) PetAgent->SetIsStopped(true);
        if (PetAni) {
          PetAni->SetBool("Move", false);
          PetAni->SetTrigger("ActionToyFrisbee");
        }
      }
      break;
    }
    case 1:
      time_add += Time::deltaTime();
      if (time_add < 0.5f) break;
      // The way back is fixed here and used again by step 2 and by the final report, with the
      // height set to 0.1 as for the other floor targets.
      end_back_pos = toy->GetBackPosition();
      end_back_pos.y = 0.1f;
      if (PetAni) PetAni->SetBool("Move", true);
      if (PetAgent) {
        PetAgent->SetIsStopped(false);
        if (PetAgent->isActiveAndEnabled()) PetAgent->SetDestination(end_back_pos);
      }
      toy->GetFrisBeeEnd();
      ToyFrisbeeStep = 2;
      break;
    case 2:
      if (engine::Distance(here, end_back_pos) >= 0.7f && !AgentAtPathEnd()) break;
      if (PetAgent) PetAgent->SetIsStopped(true);
      if (PetAni) {
        PetAni->SetBool("Move", false);
        PetAni->SetTrigger("ActionToyFrisbee");
      }
      ToyFrisbeeStep = 3;
      break;
    default:
      time_add1 += Time::deltaTime();
      if (time_add1 < 0.15f) break;
      toy->GetFirsBeeBackEnd(end_back_pos);
      Enter_Idle();
      break;
  }
}

void PetControl::Exit_ToyFrisbee() {
  if (CurrentState == PetState::Interactive || CurrentState == PetState::ToOtherScene) return;
  TurnToCamera(0.3f);
  Enter_Idle();
}

void PetControl::Enter_ToyTopBall() {
  MoveItemBall* game = MoveItemBall::Instance.get();
  // Tested before the walk is stopped or the camera held, so a room without the game leaves the
  // pet as it was.
  if (!game) {
    Log::Warning("[PetControl] the room has no heading game to play");
    return;
  }
  StopWalk();
  engine::Tween::Kill(gameObject());
  CurrentState = PetState::ToyTopBall;
  if (CameraControl* cam = CameraControl::Instance.get()) {
    cam->SetCanMoveCamera(false);
  } else {
    Log::Warning("[PetControl] the room has no room camera to hold during the heading game");
  }
  TopBallPos = game->GetStartPosition();
  if (PetAgent) {
    PetAgent->SetSpeed(2.6f);
    PetAgent->SetIsStopped(false);
    if (PetAgent->isActiveAndEnabled()) PetAgent->SetDestination(TopBallPos);
    PetAgent->SetAcceleration(10);
  }
  if (PetAni) {
    PetAni->SetBool("Move", true);
    PetAni->SetFloat("Speed", 1);
  }
  CanTopBall = false;
  TopBallType = 0;
  waitTime = 0;
}

// TopBallType 0 walks to the start place, 1 waits 0.5 s, as long as the turn to the camera takes,
// and 2 is ready. CanTopBall is set on reaching 2, so not while that turn is still under way.
void PetControl::Update_ToyTopBall() {
  if (TopBallType == 0) {
    // A place the agent cannot reach counts as reached where its path ends.
    if (engine::Distance(transform()->position(), TopBallPos) <= 0.1f || AgentAtPathEnd()) {
      TopBallType = 1;
      if (PetAgent) PetAgent->SetIsStopped(true);
      if (PetAni) PetAni->SetBool("Move", false);
      TurnToCamera(0.5f);
    }
  } else if (TopBallType == 1) {
    waitTime += Time::deltaTime();
    if (waitTime >= 0.5f) {
      TopBallType = 2;
      CanTopBall = true;
    }
  }
}

void PetControl::SetMoveState(bool state) {
  CanTopBall = false;
  if (PetAni) PetAni->SetBool("Move", state);
}

void PetControl::PlayActionTopBall() {
  if (PetAni) PetAni->SetTrigger("ActionTopBall");
}

void PetControl::Exit_ToyTopBall() {
  if (CameraControl* cam = CameraControl::Instance.get()) cam->SetCanMoveCamera(true);
  Enter_Idle();
}

// ---- talk-back and animation ----

void PetControl::SetListenState(bool state) {
  if (PetAni) PetAni->SetBool("Listen", state);
}

void PetControl::SetSpeakState(bool state) {
  if (PetAni) PetAni->SetBool("Speak", state);
}

// The pet may speak unless the shared effect source is playing; with no audio manager or source
// there is nothing to wait for.
bool PetControl::IsCanSpeak() const {
  AudioManager* audio = AudioManager::instance.get();
  return !(audio && audio->soundSource && audio->soundSource->isPlaying());
}

void PetControl::SetRepeatState() {
  PetTalkBack* talk = TalkBack();
  if (talk && talk->GetRepeatState() != TalkState::Pause) talk->SetRepeatState(TalkState::PlayAction);
}

void PetControl::SetAnimationState(bool isPause) {
  // Speed 0 freezes the animator in its current pose and 1 lets it go on from there; no animator
  // parameter changes.
  if (PetAni) PetAni->SetSpeed(isPause ? 0.0f : 1.0f);
}

// ---- helpers ----

void PetControl::PlayClip(const AudioClipPtr& clip) const {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, false);
}

void PetControl::SetTalkBack(PetTalkBack::RepeatStates state) {
  if (PetTalkBack* talk = TalkBack()) talk->SetRepeatState(state);
}

PetTalkBack* PetControl::TalkBack() const { return dynamic_cast<PetTalkBack*>(repeatSet.get()); }

// Turns to a fixed world yaw of 180, towards lower z; the camera's actual position is not looked
// up.
void PetControl::TurnToCamera(float seconds) { engine::Tween::Rotate(gameObject(), kFacingCamera, seconds); }
