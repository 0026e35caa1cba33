/*
 * Closes the earn-coins panel or leaves the room for the little-game menu.
 */
#include "UI/UIPanelEarnMoney.h"

#include "GameManager/AudioManager.h"
#include "LittleGame/LittleGameExit.h"
#include "UIManager/UIController.h"
#include "engine/core/SceneManager.h"

void UIPanelEarnMoney::ClosePanel() {
  AudioManager::Click();
  Hide();
}

void UIPanelEarnMoney::OpenPlayGamePanel() {
  AudioManager::Click();
  Hide();
  // Done before the scene load, while the room's controller can still be reached.
  if (UIController* room = UIController::instance.get()) room->SaveCurrentTime();
  engine::SceneManager::LoadScene(LittleGameExit::kMenuScene);
}
