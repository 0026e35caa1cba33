#include "UIManager/UIController.h"

#include "GameController/ProgressDisplays.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/ExitTimeStamp.h"
#include "GameManager/GameSaveManager.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UICamera.h"

void UIController::Awake() {
  instance = this;
  GameSaveManager::Instance()->Init();
}

void UIController::Start() {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeAllData();
  if (ProgressDisplays::RoomStart* needs = ProgressDisplays::petRoomStart.get()) needs->ChangeAllData();
  StartRoutine("WaitToSaveData", WaitToSaveData());
}

void UIController::Update() {
  if (engine::Input::GetKey(engine::KeyCode::Escape)) engine::Application::Quit();
}

engine::Routine UIController::WaitToSaveData() {
  co_await engine::WaitForSeconds{FirstSaveDelay};
  for (;;) {
    SaveCurrentTime();
    co_await engine::WaitForSeconds{SaveInterval};
  }
}

std::string UIController::CurrentTimeStamp() {
  // One reading of the clock for all three parts.
  const int64_t unix = engine::WallClock::UnixSeconds();
  engine::ClockSource* source = engine::WallClock::Source();
  const int offset = source ? source->UtcOffsetSeconds(unix) : 0;
  return ExitTimeStamp::FromLocal(engine::WallClock::FromUnix(unix, offset)).ToString() + "-" + std::to_string(unix);
}

void UIController::SaveCurrentTime() { GameSaveManager::Instance()->SaveExitTime(CurrentTimeStamp()); }

bool UIController::IsMouseOverUI() { return engine::AdPlaceholder::BlocksInput() || engine::UICamera::IsPointerOverUI(); }
