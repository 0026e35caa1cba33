/*
 * Pays a fixed sum and loads the saved room when Escape is pressed, guarded by a flag against a
 * second run.
 */
#include "LittleGame/LittleGameControl.h"

#include "GameController/RoomSceneTable.h"
#include "GameManager/GameSaveManager.h"
#include "LittleGame/LittleGameExit.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

void LittleGameControl::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ExitLittleGame();
}

void LittleGameControl::ExitLittleGame() {
  if (leaving_) return;
  // Set before paying, so a repeated call can neither pay nor load again.
  leaving_ = true;
  EarnCoin();
  // A stopped or slowed game clock must not reach the room.
  engine::Time::SetTimeScale(1);
  engine::SceneManager::LoadScene(RoomSceneTable::GetSavedRoomScene(GameSaveManager::Instance()->getCurrentSceneId()));
}

void LittleGameControl::EarnCoin() { LittleGameExit::PayCoins(kExitCoins); }
