#pragma once
// The need bubbles over the pet's head: a hungry bubble that leads to the kitchen and a sleepy
// bubble that leads to the bedroom, and the reward bar of the heading-ball game.
//
// The bubbles start 3 s after the room's first frame. Which one shows is decided only at a check:
// then, at every CheckShow (the menus that open and close call it), at each hide flag's change,
// and 3 s after the heading-ball game; between checks the pet's status is not followed. While
// the bubbles are live, each one showing follows the head point "Object/Heard" that the pet
// spawner hands over. The hide flags (GamedataValue::eat_alerm_can_hide, sleep_alerm_can_hide)
// live for the process: once the player has fed the pet or used the sleep toggle, that bubble
// stays off until the game is started again.
//
// A scene component reached through `instance`, not a static panel: it has no open state.

#include "GameController/PetStatusController.h"
#include "Utilities/SceneLinks.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "engine/ui/widgets/UISprite.h"

class UIpanelAlerm : public engine::Behaviour, public SceneLinks::NeedBubbles {
 public:
  // From the start (and from the end of the heading-ball game) to the first check.
  static constexpr float kCheckDelay = 3;
  // How far above the head point a bubble floats, in the interface camera's world units.
  static constexpr float kAboveHead = 0.25f;
  // The reward bar's grey marks go at these fills.
  static constexpr float kSmallGrayFill = 0.4f;
  static constexpr float kBigGrayFill = 0.9f;

  // The bubble panel of the current scene; empty once its scene has gone.
  static inline Link<UIpanelAlerm> instance;

 private:
  // Found through the object tagged "UICamera".
  engine::Ref<engine::Camera> _uiCamera;
  // The bubbles are live: checked and placed.
  bool is_check = false;

 public:
  // Buttons to the bedroom and to the kitchen.
  engine::Ref<engine::GameObject> panel_sleep;
  engine::Ref<engine::GameObject> panel_eat;

 private:
  PetStatusController::EnumStatus pet_status = PetStatusController::EnumStatus::DEFAULT;
  engine::Vector3 screenPos{0, 0, 0};
  engine::Vector3 screenPos2{0, 0, 0};

 public:
  // The pet's head point, handed over by the pet spawner.
  engine::Ref<engine::GameObject> head_position;
  // The heading-ball reward bar, its fill and its two grey marks.
  engine::Ref<engine::GameObject> RewardProgress;
  engine::Ref<engine::UISprite> Progress;
  engine::Ref<engine::GameObject> SmallGray;
  engine::Ref<engine::GameObject> BigGray;

  // Re-evaluates the scene's bubbles, when the scene has a bubble panel.
  static void CheckShow();
  void _CheckShow() override;
  // Store the hide flag, then re-evaluate the scene's bubbles when it has a panel.
  static void SetEatIsHide(bool hide);
  static void SetSleepIsHide(bool hide);

  // The bubbles' buttons (no sound): to the kitchen, to the bedroom.
  void ButtonToEat();
  void ButtonToSleep();

  // ---- the heading-ball game ----
  // Its start: the bubbles go and the reward bar shows, empty, with both marks.
  void HideCheck();
  // Its end: the bar goes and the bubbles come back 3 s later.
  void ShowCheck();
  // 0..1.
  void SetRewardProgress(float v);

  // The pet spawner hands over the head point.
  void SetHeadPosition(engine::Transform* head) override;

  bool IsChecking() const { return is_check; }
  PetStatusController::EnumStatus CheckedStatus() const { return pet_status; }

  void Awake() override;
  void Start() override;
  // After the frame's animation, so that a bubble keeps to the head as it moves.
  void LateUpdate() override;
  void OnDestroy() override;

  engine::Routine WaitTimeToCheck();
  void CheckPanelAlermVisible();

 private:
  void FindUiCamera();
  void Place(engine::GameObject& bubble);
};
