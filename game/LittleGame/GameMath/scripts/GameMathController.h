#pragma once
// The math game: quick sums against a time bar. A sum such as 7+5 shows with four answers; a
// right one refills part of the bar and earns score and a coin, a wrong one (or any second answer
// within 0.2 s) drains part of it, and the bar empties by itself in 10 s. The level rises with the
// score and brings larger numbers and, from level 2, subtraction, multiplication and division.
// An empty bar ends the game and pays its coins; the best score is kept under "bestScore".
//
// Each frame of a game: the bar drains (an empty bar is the game over), and the tick sounds ever
// faster as the bar empties.

#include <string>
#include <vector>

#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

class GameMathController : public engine::Behaviour {
 public:
  static inline const std::string kBestKey = "bestScore";
  // Seconds a full bar lasts; what a wrong answer drains.
  static constexpr float kBarSeconds = 10, kWrongDrain = 0.075f;
  // Two answers closer than this: the second counts as wrong.
  static constexpr float kQuickAnswer = 0.2f;

  // ---- set in the scene ----
  engine::Ref<engine::GameObject> menuWindow, gameWindow, failWindow;
  engine::Ref<engine::Slider> slider;  // the time bar, 0 to 1
  engine::Ref<engine::Text> scoreValue, coinValue, bestScoreValue;
  engine::Ref<engine::Text> ResultScoreValue, ResultCoinValue;
  std::vector<engine::Color> randomColors;  // the first four colour the answer buttons
  engine::Ref<engine::Text> expression;
  std::vector<engine::Ref<engine::Text>> answers;  // buttons 0 to 3; each text's parent is its button

  // ---- the game ----
  int currentLevel = 1;
  int score = 0, coin = 0, bestScore = 0;
  std::vector<float> tempAnswers;  // the current question's wrong candidates
  int trueID = 0;                  // the button showing the right answer
  bool isPlaying = false;
  float timer = 1;     // seconds since the last tick
  float lastTime = 0;  // game time of the last answer

  // ---- operations (buttons of the scene) ----
  void StartPlay();
  void CheckAnswer(int index);
  void gotoMenu();
  void BackTOSelectGameScene();
  void ExitLittleGame();
  void goToUrl(const std::string& address);
  // Pays the game's coins.
  void EarnCoin();

  // The answer's font size by its length in characters.
  static int GetFontSize(const std::string& answer);
  // The score that raises level L.
  static int LevelUpScore(int level);

  void Start() override;
  void Update() override;

  // ---- internal ----
  void Generate();
  void ChangeColors();
  void gotRight();
  void gotWrong();
  void GameOver();

 private:
  float Bar() const;
  void SetBar(float value);
  void WriteAnswer(int button, float value);

  LittleGameExit exit{LittleGameExit::AdsRule::OncePerLoad, LittleGameExit::PayRule::Never};
  float bar_ = 1;  // the bar's value when the scene has no slider
};
