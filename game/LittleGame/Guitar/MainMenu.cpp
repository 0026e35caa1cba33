/*
 * Switches the start and finish panels and passes both exit calls to one LittleGameExit, so
 * whichever way is asked for first is the one served.
 */
#include "LittleGame/Guitar/MainMenu.h"

#include "LittleGame/Guitar/GuitarGameplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

using namespace engine;

void MainMenu::Start() {
  if (play_panel) play_panel->SetActive(true);
}

void MainMenu::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) ExitLittleGame();
}

void MainMenu::PlayStartGame() {
  if (auto* game = GetComponent<GuitarGameplay>()) game->StartPlaying(0);
  if (play_panel) play_panel->SetActive(false);
}

void MainMenu::ShowFinishMenu() {
  if (finished_panel) finished_panel->SetActive(true);
}

void MainMenu::RestartGame() { SceneManager::LoadScene(kScene); }

// No earnCoin is passed, in keeping with PayRule::Never.
void MainMenu::EndLittleGame() { exit.BackTOSelectGameScene(); }

void MainMenu::ExitLittleGame() { exit.ExitLittleGame(); }
