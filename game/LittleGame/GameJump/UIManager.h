#pragma once
// The jump game's HUD and its ways out. Panels of one load: all hidden while the world is built
// (ShowLoading), the start panel once it is ready (FinishLoading), the play panel from the play
// button on (HandlePlayButton), and the game-over panel 1 s after the run has ended.
//
// The run's coins, kept in CoinManager, are paid on every way out through EarnCoin: before the
// advertisement on BackTOSelectGameScene, before the menu on ExitLittleGame, before the reload on
// GameMainRestart. One exit is served per load (LittleGameExit), the first through an
// interstitial when the advertising manager exists.

#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class GameJumpManager;

class UIManager : public engine::Behaviour {
 public:
  // ---- set in the scene ----
  engine::Ref<GameJumpManager> gameManager;
  engine::Ref<engine::GameObject> parentPlayer;  // declared for the scene, not read
  engine::Ref<engine::UILabel> score, bestScore, gold;
  engine::Ref<engine::UILabel> youscore, youcoin;
  engine::Ref<engine::GameObject> panelpause, panelmain, panelgameover;

  // True until the play button is pressed; the figure and the starting platform wait for it.
  static inline engine::ProcessStatic<bool> firstLoad{true};
  bool hasCheckedGameOver = false;
  bool is_ads_show() const { return exit_.is_ads_show(); }

  // ---- button targets ----
  void HandlePlayButton();
  // Ends the run from the play panel, as a fall would (without the freeze); ignored once the run
  // is over.
  void GameMainClose();
  // Pays the run's coins and loads the scene again 0.2 s later.
  void GameMainRestart();
  void BackTOSelectGameScene();
  void ExitLittleGame();

  // ---- called by the game ----
  void ShowLoading();
  void FinishLoading();
  void ShowButtons() { FinishLoading(); }
  void ShowGameOver();
  // The coin service's coins into the purse, then the service back to 0.
  void EarnCoin();
  void OnScoreUpdated(int newScore);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Restart();
  void ShowOnly(const engine::Ref<engine::GameObject>& shown);

  LittleGameExit exit_{LittleGameExit::AdsRule::OncePerLoad, LittleGameExit::PayRule::BothWays};
};
