/*
 * Fills the level-up popup from saved data each time it opens, and plays its sound and effect. The
 * progress controller reaches it through a link held from Awake to OnDestroy. The level must be
 * saved before the popup opens, because both the number shown and the reward row are worked out
 * from it.
 */
#include "UI/UIPanelUpgrade.h"

#include <string>
#include <vector>

#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "engine/core/Log.h"

void UIPanelUpgrade::Awake() {
  CoveringPanel::Awake();
  SceneLinks::upgradePopup.Set(this);
}

void UIPanelUpgrade::OnDestroy() {
  CoveringPanel::OnDestroy();
  SceneLinks::upgradePopup.Clear(this);
}

void UIPanelUpgrade::OnShow() {
  if (_game_obj) {
    ChangePane();
    if (upgrade) {
      if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(upgrade, false);
    }
    if (_upgrade_effect) _upgrade_effect->Play();
  }
  CoveringPanel::OnShow();
}

void UIPanelUpgrade::ChangePane() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  const int saved = save->getCurrentLevel();
  // The reward paid on reaching the saved level is the completed level's, one row before it.
  const std::vector<int>& rewards = GameSaveManager::Level_Reward.get();
  // With a saved level of 3 this is 2, so the label shows rewards[2]. A result outside the table
  // leaves the coin label as it was, while level and name are still written.
  const int completed = saved - 1;
  if (get_coin) {
    if (completed >= 0 && completed < static_cast<int>(rewards.size())) {
      get_coin->SetText("+" + std::to_string(rewards[static_cast<size_t>(completed)]));
    } else {
      engine::Log::Warning(engine::Cat("[UIPanelUpgrade] the level table has no reward for level ", completed));
    }
  }
  if (level) level->SetText(std::to_string(saved));
  if (Player_name) Player_name->SetText(save->getPLayerName());
}

void UIPanelUpgrade::ButtonClose() {
  AudioManager::Click();
  Hide();
}
