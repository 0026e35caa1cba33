#pragma once
// The breakout game's controller, one per scene. The first tap off the interface launches every
// ball toward the tapped point; blocks hit by a ball score with the running combo and count as
// gone once they have left the view or been switched off; the game is won when every block has
// gone (paying the coins that power-up blocks gave) and lost when no ball is left. The best
// score is saved under "GameBreakBestScore" as soon as the score reaches it.
//
// Each frame, by state:
//  - NotStarted: a press of the primary pointer off the interface launches the balls (Playing);
//  - Playing: a frame in which every block has gone ends Completed, even when the last ball has
//    gone too (one panel, one sound); else a frame without any ball ends Failed;
//  - Completed, Failed: final until the scene is reloaded (Restart) or left.
// The game clock runs at normal speed when the scene starts and again when it ends, whatever a
// slow motion left it at.

#include <memory>
#include <string>
#include <vector>

#include "LittleGame/LittleGameExit.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class UILabel;
}  // namespace engine
class Ball;
class Block;

class GameBreakManager : public engine::Behaviour {
 public:
  enum class GameState { NotStarted = 0, Playing = 1, Completed = 2, Failed = 3 };

  static inline const std::string kBestKey = "GameBreakBestScore";
  static constexpr int kBlockScore = 5;

  // ---- set in the scene ----
  engine::Ref<engine::UILabel> FeedbackText;
  std::string GameNotStartedText, GameCompletedText, GameFailedText;
  std::shared_ptr<engine::AudioClip> StartSound, FailedSound;

  GameState currentState = GameState::NotStarted;
  std::vector<engine::Ref<Block>> allBlocks;  // collected at the first frame
  std::vector<engine::Ref<Ball>> allBalls;    // collected at the first frame

  engine::Ref<engine::GameObject> _objwin, _objfailue, _objmain;
  engine::Ref<engine::UILabel> label_score, label_best_score, label_coin;
  engine::Ref<engine::UILabel> win_you_score, win_you_coin;
  engine::Ref<engine::UILabel> failue_you_score;

  int coin = 0, score = 0, best_score = 0;

  // The scene's controller; empty once its scene has gone.
  static inline Link<GameBreakManager> instance;
  // The combo: running, and blocks hit in it. Both live for the process, across reloads.
  static inline engine::ProcessStatic<bool> is_touched{false};
  static inline engine::ProcessStatic<int> touch_count{0};

  // ---- operations ----
  // Adds to the score; reaching the best makes it the best, saved at once.
  void SetScore(int n);
  // Adds to the game's coins, which only a win pays.
  void SetCoin(int n);
  void SwitchTo(GameState state);
  void InitData();
  void EarnCoin();
  // Reloads the scene (a button target).
  void Restart();
  engine::Routine RestartAfter(float seconds);
  void DisplayText(const std::string& text);
  // The exits to the little-game menu: with an advertisement while this run has shown fewer
  // than two on leaving the game, else at once. Neither pays.
  void BackTOSelectGameScene();
  void ExitLittleGame();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
  void WriteLabels();
  // The end of a game: its sound and text, its panel in place of the play panel.
  void ShowResults(const std::shared_ptr<engine::AudioClip>& sound, const std::string& text,
                   const engine::Ref<engine::GameObject>& panel);
  static void Write(const engine::Ref<engine::UILabel>& label, int value);
  bool AllBlocksGone() const;

  LittleGameExit exit{LittleGameExit::AdsRule::Breakout, LittleGameExit::PayRule::Never};
};
