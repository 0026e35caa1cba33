/*
 * Keeps the jump game's labels and panels in step with the run by polling: Update copies score,
 * best score and coins from their services and watches the game manager's gameOver flag.
 * GameMainClose raises that flag itself, and Update turns it into one delayed game-over panel,
 * with hasCheckedGameOver barring a second. Panel changes go through ShowOnly, and the ways out
 * settle the run's coins through EarnCoin.
 */
#include "LittleGame/GameJump/UIManager.h"

#include <string>

#include "LittleGame/GameJump/CoinManager.h"
#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/widgets/UILabel.h"

using namespace engine;
using Trovan::CoinManager;
using Trovan::ScoreManager;

namespace {

// Update calls this continually, so the label is touched only when its text would change.
void Write(const Ref<UILabel>& label, int value) {
  if (UILabel* l = label.get()) {
    const std::string text = std::to_string(value);
    if (l->text() != text) l->SetText(text);
  }
}

void Show(const Ref<GameObject>& panel, bool shown) {
  if (GameObject* go = panel.get()) go->SetActive(shown);
}

}  // namespace

void UIManager::OnEnable() { ScoreManager::ScoreUpdated.Add(this, &UIManager::OnScoreUpdated); }

void UIManager::OnDisable() { ScoreManager::ScoreUpdated.Remove(this, &UIManager::OnScoreUpdated); }

// firstLoad is static and outlives a scene reload, so the false left by the play button has to be
// undone here.
void UIManager::Start() { firstLoad = true; }

void UIManager::Update() {
  if (ScoreManager* scores = ScoreManager::Instance.get()) {
    Write(score, scores->Score());
    Write(bestScore, scores->HighScore());
  }
  if (CoinManager* coins = CoinManager::Instance.get()) Write(gold, coins->Coins());
  GameJumpManager* game = gameManager.get();
  if (game && game->gameOver && !hasCheckedGameOver) {
    hasCheckedGameOver = true;
    Invoke("ShowGameOver", 1, [this] { ShowGameOver(); });
  }
}

void UIManager::ShowOnly(const Ref<GameObject>& shown) {
  for (const Ref<GameObject>* panel : {&panelpause, &panelmain, &panelgameover}) Show(*panel, *panel == shown);
}

void UIManager::HandlePlayButton() {
  ShowOnly(panelmain);
  firstLoad = false;
}

void UIManager::ShowLoading() { ShowOnly(nullptr); }

void UIManager::FinishLoading() { ShowOnly(panelpause); }

void UIManager::ShowGameOver() {
  ShowOnly(panelgameover);
  if (ScoreManager* scores = ScoreManager::Instance.get()) Write(youscore, scores->Score());
  if (CoinManager* coins = CoinManager::Instance.get()) Write(youcoin, coins->Coins());
}

void UIManager::GameMainClose() {
  GameJumpManager* game = gameManager.get();
  if (!game || game->gameOver) return;
  // Set before the routine starts, so a second press returns above; Update reads the same flag to
  // schedule the panel.
  game->gameOver = true;
  game->StartRoutine("CRGameOver", game->CRGameOver());
}

void UIManager::GameMainRestart() {
  EarnCoin();
  StartRoutine("Restart", Restart());
}

Routine UIManager::Restart() {
  co_await WaitForSeconds{0.2f};
  SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

// The reset after paying keeps a second call from paying the same coins again.
void UIManager::EarnCoin() {
  CoinManager* coins = CoinManager::Instance.get();
  if (!coins) return;
  LittleGameExit::PayCoins(coins->Coins());
  coins->Reset();
}

void UIManager::BackTOSelectGameScene() {
  exit_.BackTOSelectGameScene([this] { EarnCoin(); });
}

void UIManager::ExitLittleGame() {
  exit_.ExitLittleGame([this] { EarnCoin(); });
}

void UIManager::OnScoreUpdated(int /*newScore*/) {}
