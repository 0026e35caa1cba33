#pragma once
// The pet's behaviour: one per scene, on the breed model that the scene's spawner creates. Every
// frame it reads the touches on the pet and on the floor (unless the touch gate refuses them),
// then runs the update of its state: idle with wandering, walks and runs on the navigation mesh,
// the drag, the close-up with its body taps and swipes, sleep, meals, the walk out through a
// door, and the toy states whose flows belong to the toys.
//
// Every state's entry overwrites the previous state without running its exit; only the
// close-up, the drag and ball play first stop a running walk. The waits (the start run's 0.5 s,
// the tap window's 0.2 s, the close-up exit's 0.7 s) run on game time.
//
// Objects of other parts are reached through SceneLinks, PetStatusController, CameraControl
// and AudioManager, and only while they exist; where the room should have held one, its absence
// is logged.

#include <memory>
#include <string>

#include "GameController/SceneStatusController.h"
#include "Pet/PetTalkBack.h"
#include "Utilities/SceneLinks.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class NavMeshAgent;
class GameObject;
}  // namespace engine

class PetControl : public engine::Behaviour, public SceneLinks::Pet {
 public:
  enum class PetState : int {
    Idle = 0,
    Move = 1,
    Animation = 2,  // never entered
    Drag = 3,
    Interactive = 4,  // the close-up
    Sleep = 5,
    Eat = 6,
    ToOtherScene = 7,  // walking out through a door
    ToyBall = 8,
    ToyFrisbee = 9,
    ToyTopBall = 10,
  };
  // The kind of scene the pet stands in; there is no bathroom value.
  enum class SceneType : int { InDoor = 0, OutDoor = 1, Kitchen = 2, BedRoom = 3, AR = 4, Dress = 5 };
  using AudioClipPtr = std::shared_ptr<engine::AudioClip>;

  // The current scene's pet; empty once its scene has gone.
  static inline Link<PetControl> Instance;

  // ---- set by the scene: the breed model's own values, then the spawner's ----
  AudioClipPtr _gameload;  // played when the start run begins
  AudioClipPtr DragAudio, MoveAudio, RunAudio;
  AudioClipPtr touch_click, touch_doublqclick;
  AudioClipPtr touch_Head, touch_Belly, touch_LeftFeet, touch_RightFeet;
  AudioClipPtr touch_Turn, touch_Roll, touch_Up, touch_Down;
  AudioClipPtr Toy_ToyFrisbee;
  engine::Ref<engine::GameObject> zzz_obj;  // the sleep mark
  engine::Vector3 TopBallOffset{0, 0, 0};   // read by the heading game
  SceneType CurrenScene = SceneType::InDoor;
  engine::Ref<engine::Transform> Floor;  // its box collider bounds wandering
  engine::Ref<engine::Transform> PlayerStartTarget;
  engine::Ref<engine::GameObject> Frisbee;  // the frisbee in the pet's mouth

  // ---- found on the model at creation ----
  engine::Ref<engine::Transform> PetTrans;
  engine::Ref<engine::Animator> PetAni;
  engine::Ref<engine::NavMeshAgent> PetAgent;
  engine::Ref<engine::Component> repeatSet;  // the talk-back (a PetTalkBack), when the model has one

  // ---- the pet's state, changed as it plays ----
  PetState CurrentState = PetState::Idle;
  // Idle and walks.
  float IdleTime = 0;
  engine::Vector3 randomposition{0, 0, 0};  // the last wander probe point
  float currentRotate = 0;                  // the smoothed turn fed to the animator
  // The current press, and the floor taps of the tap window.
  bool is_drag = false;
  bool touch_is_pet = false;
  float begin_time = 0;
  engine::Vector3 begin{0, 0, 0};
  engine::Vector3 TouchPos{0, 0, 0};
  int tap_count = 0;
  // The close-up: the pending press on the pet, and the room view to return to (the camera
  // itself is moved through CameraControl).
  engine::Vector3 InteracPos{0, 0, 0};
  float InteracTime = 0;
  bool CanInteractive = false;
  std::string InteracName;
  engine::Vector3 CameraPos{0, 0, 0};
  engine::Quaternion CameraRot{1, 0, 0, 0};
  engine::Ref<engine::Transform> CameraTrans;
  // The door walk.
  SceneStatusController::EnumSceneStatus scene_other = SceneStatusController::EnumSceneStatus::Scene_Indoor;
  bool IsFirstReach = true;
  // The toys' flows.
  engine::Vector3 ToyBallPos{0, 0, 0};
  engine::Vector3 ToyFrisbeePos{0, 0, 0};
  int ToyFrisbeeStep = 0;
  float time_add = 0;
  float time_add1 = 0;
  engine::Vector3 end_back_pos{0, 0, 0};
  engine::Vector3 TopBallPos{0, 0, 0};
  int TopBallType = 0;
  float waitTime = 0;
  bool CanTopBall = false;

  // Runs after the room controller, whose first frame may already have put the pet to sleep.
  int ExecutionOrder() const override { return 100; }
  // Publishes the pet; takes the animator from the children, the agent and talk-back from itself.
  void Awake() override;
  void OnDestroy() override;
  // The first frame per scene kind: the start run, or the close-up in the kitchen and bedroom.
  void Start() override;
  void Update() override;

  // ---- entries used by other parts ----
  // The door walk to `pos`; the room changes on arrival. Refused in the close-up and while
  // already leaving.
  void Enter_OtherScene(engine::Vector3 pos, SceneStatusController::EnumSceneStatus scene);
  // Walk or run after a camera pan to the new x.
  void PetMoveFollowCamera(float move_d);
  // Shows or hides the sleep mark; showing also puts the pet to sleep.
  void ChangeZZZVisible(bool var) override;
  void Enter_Sleep() override;
  // Wakes into the close-up.
  void Exit_Sleep() override;
  void Enter_Eat() override;
  // Ends the meal into the close-up.
  void Exit_Eat() override;
  // The close-up and leaving it (the HUD's exit button).
  void Enter_Interactive();
  void Exit_Interactive() override;
  void Enter_ToyBall();
  void ActionToyBall();
  void Exit_ToyBall();
  // The fetch of the scene's frisbee: the chase, the pick-up, the carry back and the drop, then
  // Idle. Refused (false) in the close-up, on a door walk and in the heading game.
  bool Enter_ToyFrisbee();
  void Exit_ToyFrisbee();
  // The heading game: the pet walks to the game's place and stands ready (CanTopBall). The game
  // itself refuses a start in the states the pet cannot leave.
  void Enter_ToyTopBall();
  void SetMoveState(bool state);
  void PlayActionTopBall();
  void Exit_ToyTopBall();
  void SetListenState(bool state);
  void SetSpeakState(bool state);
  // True while the shared effect source is silent.
  bool IsCanSpeak() const;
  // The talk-back waits while the pet makes its own sound (unless it is paused).
  void SetRepeatState();
  // Freezes (true) or resumes the animation.
  void SetAnimationState(bool isPause);

  // ---- internal steps ----
  void Enter_Idle();
  void Update_Idle();
  void Enter_Move(engine::Vector3 pos, float speed);
  void Update_Move();
  void Exit_Move();
  void RandomMove();
  bool CheckIsBound(engine::Vector3 point) const;
  void SetRotate();
  void Enter_Drag();
  void Update_Drag();
  void Exit_Drag();
  void Update_Interactive();
  void Update_OtherScene();
  void Update_ToyFrisbee();
  void Update_ToyTopBall();
  void DelayShowUI();
  void UpdateTouch();
  void TouchBegin();
  bool CheckCanTouch() const;
  engine::Routine CheckIsDoubleOrOneClick(engine::Vector3 target);
  engine::Routine WaitDogToRun();

  // The camera pose of the room view is saved and the camera is (or is going) in the close-up.
  bool HasSavedCamera() const { return camera_saved_; }

 private:
  void PlayClip(const AudioClipPtr& clip) const;
  void StopWalk();
  // The agent has come to the end of its path (or there is no agent to walk with).
  bool AgentAtPathEnd() const;
  void SetTalkBack(PetTalkBack::RepeatStates state);
  PetTalkBack* TalkBack() const;
  void TurnToCamera(float seconds);
  bool InRoomWithFloor() const { return CurrenScene == SceneType::InDoor || CurrenScene == SceneType::OutDoor; }

  bool camera_saved_ = false;
};
