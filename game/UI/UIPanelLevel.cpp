/*
 * Fills the player panel and passes its buttons on to other panels. Awake registers the component
 * in SceneLinks, through which level and experience displays can be reached, and OnDestroy takes
 * the same three links back. Each opening runs OnShow, which starts the slides and the fade and
 * reloads the name; InputTextEnd writes the edited name back to the save manager.
 */
#include "UI/UIPanelLevel.h"

#include <string>

#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "UI/MenuPanelMoves.h"
#include "UI/UIPanelDailyChallenges.h"
#include "UI/UIPanelHowToPlay.h"
#include "UI/UIPanelLaw.h"
#include "UI/UIPanelSet.h"

void UIPanelLevel::Awake() {
  MenuPanel::Awake();
  SceneLinks::levelPanelExp.Set(this);
  SceneLinks::levelPanelLevel.Set(this);
  SceneLinks::levelPanel.Set(this);
}

void UIPanelLevel::Start() { ShowSavedName(); }

void UIPanelLevel::OnDestroy() {
  MenuPanel::OnDestroy();
  SceneLinks::levelPanelExp.Clear(this);
  SceneLinks::levelPanelLevel.Clear(this);
  SceneLinks::levelPanel.Clear(this);
}

void UIPanelLevel::ShowSavedName() {
  if (!input_text) return;
  if (GameSaveManager* save = GameSaveManager::Instance()) input_text->SetValue(save->getPLayerName());
}

// ---- displays ----

void UIPanelLevel::ChangeCurrentLevel(int level) {
  if (current_level) current_level->SetText(std::to_string(level));
  if (current_level1) current_level1->SetText(std::to_string(level));
}

void UIPanelLevel::ChangeCurrentProExp(float current, float max) {
  // 30 of 120 fills a quarter of the bar; the test on max also avoids a division by zero.
  if (pro_currentExp) pro_currentExp->SetFillAmount(max > 0 ? current / max : 0);
}

// ---- opening and closing ----

void UIPanelLevel::PlayAnimation() {
  // Subtracted from both ends, so the slide keeps its length and only moves down: a point at y 500
  // becomes 167.
  const engine::Vector3 drop{0, kFirstRowDrop, 0};
  if (levelbutton_list1 && pos1_1 && pos1_2) {
    MenuPanelMoves::Slide(*levelbutton_list1, pos1_1->localPosition() - drop, pos1_2->localPosition() - drop);
  }
  if (levelbutton_list2 && pos2_1 && pos2_2) {
    MenuPanelMoves::Slide(*levelbutton_list2, pos2_1->localPosition(), pos2_2->localPosition());
  }
  if (panel_bg) MenuPanelMoves::Fade(*panel_bg);
}

void UIPanelLevel::OnShow() {
  MenuPanel::OnShow();
  if (!_game_obj) return;
  PlayAnimation();
  // Read again at each opening, because the naming panel may have saved another name since Start.
  ShowSavedName();
}

// ---- buttons ----

void UIPanelLevel::ClosePanelLevel() {
  AudioManager::Click();
  Hide();
}

void UIPanelLevel::OpenDailyChallenge() {
  AudioManager::Click();
  UIPanelDailyChallenges::Show();
}

void UIPanelLevel::OpenHowToPlay() {
  AudioManager::Click();
  UIPanelHowToPlay::Show();
  Hide();
}

void UIPanelLevel::OPenLaw() {
  AudioManager::Click();
  UIPanelLaw::Show();
  Hide();
}

void UIPanelLevel::OpenSet() {
  AudioManager::Click();
  UIPanelSet::Show();
  Hide();
}

// Without a name field or a save manager nothing is saved.
void UIPanelLevel::InputTextEnd() {
  if (!input_text) return;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SavePlayerName(input_text->value());
}
