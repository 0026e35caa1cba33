/*
 * Plays the click and closes the help panel.
 */
#include "UI/UIPanelHowToPlay.h"

#include "GameManager/AudioManager.h"

void UIPanelHowToPlay::ButtonClose() {
  AudioManager::Click();
  _Hide();
}
