/*
 * Shows the saved music and sound switches whenever the panel opens and flips one of them at a
 * button press. Both buttons share one helper that reads the saved state, applies the opposite
 * volume, saves the opposite state and reads it back for the toggle, so the display follows the
 * save manager and not the press itself.
 */
#include "UI/UIPanelSet.h"

#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"

namespace {

void ShowSwitch(const engine::Ref<engine::UIToggle>& toggle, bool on) {
  if (toggle) toggle->Set(on, false);
}

// A switch that was on goes off (volume 0) and one that was off goes on (volume 1); the toggle
// shows what was saved.
void Flip(bool (GameSaveManager::*saved)(), void (GameSaveManager::*save)(bool), void (*apply)(float),
          const engine::Ref<engine::UIToggle>& toggle) {
  GameSaveManager* manager = GameSaveManager::Instance();
  // Without a save manager neither the volume nor the toggle changes, so they stay in step.
  if (!manager) return;
  const bool on = (manager->*saved)();
  apply(on ? 0.0f : 1.0f);
  (manager->*save)(!on);
  ShowSwitch(toggle, (manager->*saved)());
}

}  // namespace

void UIPanelSet::OnShow() {
  if (_game_obj) {
    if (GameSaveManager* save = GameSaveManager::Instance()) {
      ShowSwitch(toggle_music, save->GetIsMusic());
      ShowSwitch(toggle_Sound, save->GetIsSound());
    }
  }
  CoveringPanel::OnShow();
}

void UIPanelSet::ButtonClose() {
  AudioManager::Click();
  Hide();
}

void UIPanelSet::ChangeMusicStatus() {
  AudioManager::Click();
  Flip(&GameSaveManager::GetIsMusic, &GameSaveManager::SaveIsMusic, &AudioManager::SetMusicVolume, toggle_music);
}

void UIPanelSet::ChangeSoundStatus() {
  AudioManager::Click();
  Flip(&GameSaveManager::GetIsSound, &GameSaveManager::SaveIsSound, &AudioManager::SetSFXVolume, toggle_Sound);
}
