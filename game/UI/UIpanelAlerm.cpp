/*
 * Switches the hunger and sleep bubbles by the pet's status and keeps a visible one over its head.
 * A delayed routine turns is_check on and makes the first check; until then checks and placement
 * return at once. The static setters store their flag and reach the scene's panel through
 * `instance`. CheckPanelAlermVisible decides what shows, and LateUpdate merely moves it. HideCheck
 * and ShowCheck suspend and resume this around the ball game.
 */
#include "UI/UIpanelAlerm.h"

#include "GameController/SceneStatusController.h"
#include "Utilities/GamedataValue.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Ref;
using S = SceneStatusController::EnumSceneStatus;
using Status = PetStatusController::EnumStatus;

namespace {

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

bool Showing(const Ref<GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

// ---- lifecycle ----

void UIpanelAlerm::Awake() {
  instance.Set(this);
  SceneLinks::needBubbles.Set(this);
}

void UIpanelAlerm::Start() {
  FindUiCamera();
  StartRoutine("WaitTimeToCheck", WaitTimeToCheck());
}

void UIpanelAlerm::OnDestroy() {
  instance.Clear(this);
  SceneLinks::needBubbles.Clear(this);
}

// Keeps a camera already found, so ShowCheck can call this again to retry a search that failed at
// Start.
void UIpanelAlerm::FindUiCamera() {
  if (_uiCamera) return;
  if (GameObject* go = GameObject::FindWithTag("UICamera")) _uiCamera = go->GetComponent<engine::Camera>();
}

engine::Routine UIpanelAlerm::WaitTimeToCheck() {
  co_await engine::WaitForSeconds{kCheckDelay};
  is_check = true;
  CheckPanelAlermVisible();
}

// ---- the check ----

void UIpanelAlerm::CheckShow() {
  if (UIpanelAlerm* panel = instance.get()) panel->_CheckShow();
}

void UIpanelAlerm::_CheckShow() { CheckPanelAlermVisible(); }

void UIpanelAlerm::SetEatIsHide(bool hide) {
  // Stored before the check, which reads it; without a panel the flag still holds for the next
  // one.
  GamedataValue::eat_alerm_can_hide = hide;
  CheckShow();
}

void UIpanelAlerm::SetSleepIsHide(bool hide) {
  GamedataValue::sleep_alerm_can_hide = hide;
  CheckShow();
}

void UIpanelAlerm::CheckPanelAlermVisible() {
  if (!is_check) return;
  // Without a status controller the last status read stays in force.
  if (const PetStatusController* needs = PetStatusController::GetSingleton()) pet_status = needs->_CurrentStatus;
  const bool cameras = engine::Camera::main() && _uiCamera;
  if (panel_eat) {
    if (GamedataValue::eat_alerm_can_hide || pet_status != Status::WANTEAT) {
      panel_eat->SetActive(false);
    } else if (!panel_eat->activeSelf() && head_position && cameras) {
      panel_eat->SetActive(true);
      Place(*panel_eat);
    }
  }
  if (panel_sleep) {
    if (GamedataValue::sleep_alerm_can_hide || pet_status != Status::WANTSLEEP) {
      panel_sleep->SetActive(false);
    } else if (!panel_sleep->activeSelf() && cameras) {
      panel_sleep->SetActive(true);
      Place(*panel_sleep);
    }
  }
}

// ---- placement ----

void UIpanelAlerm::LateUpdate() {
  if (!is_check) return;
  if (Showing(panel_eat)) Place(*panel_eat);
  if (Showing(panel_sleep)) Place(*panel_sleep);
}

void UIpanelAlerm::Place(GameObject& bubble) {
  engine::Camera* main = engine::Camera::main();
  if (!head_position || !main || !_uiCamera) return;
  screenPos = main->WorldToScreenPoint(head_position->transform()->position());
  // The screen point links the two cameras: the main one projects the head onto it, the interface
  // one turns it into its own world.
  screenPos2 = _uiCamera->ScreenToWorldPoint(screenPos);
  bubble.transform()->SetPosition({screenPos2.x, screenPos2.y + kAboveHead, 0});
}

void UIpanelAlerm::SetHeadPosition(engine::Transform* head) { head_position = head ? head->gameObject() : nullptr; }

// ---- buttons ----

void UIpanelAlerm::ButtonToEat() {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeScene(S::Scene_Kitchen);
}

void UIpanelAlerm::ButtonToSleep() {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeScene(S::Scene_Bedroom);
}

// ---- the heading-ball game ----

void UIpanelAlerm::HideCheck() {
  // A wait still pending would set is_check in the middle of the game and bring the bubbles back.
  StopRoutine("WaitTimeToCheck");
  is_check = false;
  SetActive(panel_eat, false);
  SetActive(panel_sleep, false);
  SetActive(RewardProgress, true);
  if (Progress) Progress->SetFillAmount(0);
  SetActive(SmallGray, true);
  SetActive(BigGray, true);
}

void UIpanelAlerm::SetRewardProgress(float v) {
  if (Progress) Progress->SetFillAmount(v);
  // A fill of 0.5 removes the small mark and 0.9 both; a falling fill does not restore them,
  // HideCheck does.
  if (v >= kSmallGrayFill) SetActive(SmallGray, false);
  if (v >= kBigGrayFill) SetActive(BigGray, false);
}

void UIpanelAlerm::ShowCheck() {
  SetActive(RewardProgress, false);
  // Stopping first restarts the full delay, so repeated calls leave one wait pending.
  StopRoutine("WaitTimeToCheck");
  StartRoutine("WaitTimeToCheck", WaitTimeToCheck());
  FindUiCamera();
}
