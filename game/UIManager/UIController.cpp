/*
 * Ties the room scene to the save system: the save manager is initialised in Awake, Start brings
 * progress and needs up to date, and a routine begun there keeps storing the exit time. The
 * instance link is set in Awake and cleared on destruction.
 */
#include "UIManager/UIController.h"

#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/ExitTimeStamp.h"
#include "GameManager/GameSaveManager.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/UICamera.h"

void UIController::Awake() {
  instance.Set(this);
  GameSaveManager::Instance()->Init();
}

void UIController::OnDestroy() { instance.Clear(this); }

void UIController::Start() {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeAllData();
  if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangeAllData();
  StartRoutine("WaitToSaveData", WaitToSaveData());
}

void UIController::Update() {
  // A key still down from the scene before (a little game's back key) is no press here.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
}

engine::Routine UIController::WaitToSaveData() {
  // With the two waits at 2 and 30, the stamps fall about 2, 32 and 62 seconds after Start.
  co_await engine::WaitForSeconds{FirstSaveDelay};
  for (;;) {
    SaveCurrentTime();
    co_await engine::WaitForSeconds{SaveInterval};
  }
}

void UIController::SaveCurrentTime() { GameSaveManager::Instance()->SaveExitTime(ExitTimeStamp::Now().ToString()); }

// An advertisement is asked about first, so the widget test is skipped while one blocks input.
bool UIController::IsMouseOverUI() { return engine::AdPlaceholder::BlocksInput() || engine::UICamera::IsPointerOverUI(); }
