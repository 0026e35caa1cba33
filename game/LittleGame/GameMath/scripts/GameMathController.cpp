/*
 * Runs a timed quiz as a loop between the bar and the answer buttons. StartPlay resets the figures
 * and asks the first question; from then on Update drains the bar while CheckAnswer sends a press
 * to gotRight or gotWrong. A right answer ends in Generate, which writes the next question, while
 * a wrong one leaves the question standing. Both change the bar through SetBar, and Update alone
 * turns an empty bar into GameOver. isPlaying gates the drain and the answers, so both rest
 * outside a game.
 */
#include "LittleGame/GameMath/scripts/GameMathController.h"

#include <algorithm>
#include <cmath>

#include "LittleGame/GameMath/scripts/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/draw/Utf8.h"
#include "engine/ui/elements/ImageElement.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/elements/Slider.h"
#include "engine/ui/elements/Text.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& window, bool shown) {
  if (GameObject* go = window.get()) go->SetActive(shown);
}

void Write(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->SetText(value);
}

// The candidates are floats holding whole numbers; rounding writes 12.0 as "12".
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }

SoundController* Sounds() { return SoundController::sound.get(); }

}  // namespace

void GameMathController::Start() {
  Show(menuWindow, true);
  Show(gameWindow, false);
  Show(failWindow, false);
}

void GameMathController::StartPlay() {
  Show(gameWindow, true);
  Show(failWindow, false);
  Show(menuWindow, false);
  isPlaying = true;
  SetBar(1);
  score = 0;
  currentLevel = 1;
  bestScore = Prefs::GetInt(kBestKey, 0);
  coin = 0;
  Write(scoreValue, std::to_string(score));
  Write(bestScoreValue, std::to_string(bestScore));
  Write(coinValue, std::to_string(coin));
  Generate();
}

void GameMathController::Update() {
  if (!isPlaying) return;
  const float dt = Time::deltaTime();
  SetBar(Bar() - dt / kBarSeconds);
  // Also catches a bar emptied by gotWrong, which does not test for the end itself.
  if (Bar() <= 0) {
    GameOver();
    return;
  }
  // The tick comes about every 1.06 s with a full bar, faster as it empties.
  timer += dt;
  if (timer > Bar() + 0.06f) {
    if (auto* source = GetComponent<AudioSource>()) source->Play();
    timer = 0;
  }
}

void GameMathController::Generate() {
  const int L = currentLevel;
  tempAnswers.clear();
  // 0 addition, 1 subtraction, 2 multiplication, 3 division.
  const int op = L == 1 ? 0 : Random::Range(0, 4);
  // The upper bound of Range is excluded: level 1 draws 0 to 9, level 2 draws 5 to 14.
  const int x = Random::Range(5 * L - 5, 5 * L + 5);
  int first = x, second = 0;
  float answer = 0;
  const char* sign = "+";
  switch (op) {
    case 0: {
      const int y = Random::Range(1, 5 * L + 5);
      second = y;
      answer = static_cast<float>(x + y);
      float c1 = static_cast<float>(x - y);
      // A negative difference is turned round, and doubled if that hits the right answer. With 0+4
      // the answer is 4 and y - x is 4 too, so 8 is offered. With 0+1 this gives 2, which is also
      // answer + 1, so the next line moves on to 3.
      if (c1 < 0) c1 = static_cast<float>(y - x) == answer ? 2 * answer : static_cast<float>(y - x);
      tempAnswers.push_back(c1);
      tempAnswers.push_back(c1 == answer + 1 ? answer + 2 : answer + 1);
      tempAnswers.push_back(answer - 1);
      break;
    }
    case 1: {
      // y reaches at most x, so the right answer is 0 or more, though the wrong candidate answer -
      // 1 can be -1.
      const int y = Random::Range(1, x + 1);
      second = y;
      sign = "-";
      answer = static_cast<float>(x - y);
      tempAnswers = {answer + 1, answer - 1, static_cast<float>(x + y)};
      break;
    }
    case 2: {
      const int y = Random::Range(1, 2 * L + 1);
      second = y;
      sign = "\xC3\x97";  // ×
      answer = static_cast<float>(x * y);
      tempAnswers = {answer + static_cast<float>(y), answer - 1, answer + 1};
      break;
    }
    default: {
      const int q = Random::Range(1, 2 * L + 1);
      const int y = Random::Range(1, 2 * L + 1);
      // The dividend is built from the quotient and the divisor, so the division leaves no
      // remainder.
      const int d = q * y;
      first = d;
      second = y;
      sign = "\xC3\xB7";  // ÷
      answer = static_cast<float>(q);
      // Both guards keep a wrong candidate off the quotient. For 4÷2 the answer is 2 and d - y is
      // 2 as well, so 6 is used. With a divisor of 1, d * y equals the quotient, so its double is
      // used.
      const float c1 = static_cast<float>(d - y) == answer ? static_cast<float>(d + y) : static_cast<float>(d - y);
      const float c3 = static_cast<float>(d * y) == answer ? 2 * answer : static_cast<float>(d * y);
      tempAnswers = {c1, answer + 1, c3};
      break;
    }
  }
  Write(expression, std::to_string(first) + sign + std::to_string(second));

  trueID = Random::Range(0, 4);
  WriteAnswer(trueID, answer);
  // Drawn from a copy, with each pick erased, so one candidate lands on one button and tempAnswers
  // stays whole.
  std::vector<float> left = tempAnswers;
  for (int i = 0; i < static_cast<int>(answers.size()); ++i) {
    if (i == trueID || left.empty()) continue;
    const int pick = Random::Range(0, static_cast<int>(left.size()));
    WriteAnswer(i, left[static_cast<size_t>(pick)]);
    left.erase(left.begin() + pick);
  }
  ChangeColors();
}

void GameMathController::WriteAnswer(int button, float value) {
  if (button < 0 || button >= static_cast<int>(answers.size())) return;
  if (Text* t = answers[static_cast<size_t>(button)].get()) {
    const std::string shown = Whole(value);
    t->SetText(shown);
    t->SetFontSize(GetFontSize(shown));
  }
}

void GameMathController::ChangeColors() {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(answers.size()); ++i) order.push_back(i);
  // Buttons taken in a random order, each once.
  for (int i = static_cast<int>(order.size()) - 1; i > 0; --i) std::swap(order[i], order[Random::Range(0, i + 1)]);
  // Stops at the shortest of the buttons, four, and the colours, so a short list leaves the
  // remaining buttons as they were.
  for (size_t i = 0; i < order.size() && i < 4 && i < randomColors.size(); ++i) {
    Text* t = answers[static_cast<size_t>(order[i])].get();
    Transform* button = t ? t->transform()->parent() : nullptr;
    if (auto* image = button ? button->gameObject()->GetComponent<ImageElement>() : nullptr)
      image->SetColor(randomColors[i]);
  }
}

// lastTime moves on with wrong and too quick answers as well, so rapid tapping keeps counting as
// wrong until a pause longer than kQuickAnswer.
void GameMathController::CheckAnswer(int index) {
  if (!isPlaying) return;
  const float now = static_cast<float>(Time::time());
  if (now - lastTime > kQuickAnswer && index == trueID)
    gotRight();
  else
    gotWrong();
  lastTime = now;
}

// The refill is 0.17 at level 1 and 0.002 at level 25, and the max holds it at 0 from level 26 on,
// where it would otherwise drain the bar.
void GameMathController::gotRight() {
  const int L = currentLevel;
  // The refill shrinks with the level, down to nothing.
  SetBar(Bar() + std::max(0.0f, 0.17f - 0.007f * static_cast<float>(L - 1)));
  score += 10 * L;
  ++coin;
  Write(scoreValue, std::to_string(score));
  Write(coinValue, std::to_string(coin));
  if (score >= bestScore) {
    bestScore = score;
    Prefs::SetInt(kBestKey, bestScore);
    if (SoundController* s = Sounds()) s->playbestScore();
    Write(bestScoreValue, std::to_string(bestScore));
  }
  // One answer raises the level by one at most. Five right answers at level 1 give 50 points and
  // level 2, and Generate below already asks at the new level.
  if (score >= LevelUpScore(L)) {
    ++currentLevel;
    if (SoundController* s = Sounds()) s->playlevelUp();
  }
  Generate();
}

void GameMathController::gotWrong() {
  SetBar(Bar() - kWrongDrain);
  if (SoundController* s = Sounds()) s->playWrong();
}

// isPlaying goes false here, so Update does not come back and the coins are paid once for the
// game.
void GameMathController::GameOver() {
  Show(gameWindow, false);
  Show(failWindow, true);
  isPlaying = false;
  Write(ResultScoreValue, std::to_string(score));
  Write(ResultCoinValue, std::to_string(coin));
  EarnCoin();
  if (SoundController* s = Sounds()) s->playGameOver();
}

void GameMathController::EarnCoin() { LittleGameExit::PayCoins(coin); }

void GameMathController::gotoMenu() {
  isPlaying = false;
  Show(gameWindow, false);
  Show(failWindow, false);
  Show(menuWindow, true);
}

void GameMathController::BackTOSelectGameScene() { exit.BackTOSelectGameScene(); }

void GameMathController::ExitLittleGame() { exit.ExitLittleGame(); }

void GameMathController::goToUrl(const std::string& address) { Application::OpenURL(address); }

// A minus sign counts as a character, so "-1" gets 200 like "12".
int GameMathController::GetFontSize(const std::string& answer) {
  switch (Utf8::Length(answer)) {
    case 1: return 210;
    case 2: return 200;
    case 3: return 140;
    case 4: return 100;
    default: return 75;
  }
}

// From level 4 the formula takes over: 4 * 2 * 100 = 800, then 5 * 3 * 100 = 1500.
int GameMathController::LevelUpScore(int level) {
  switch (level) {
    case 1: return 50;
    case 2: return 300;
    case 3: return 500;
    default: return level * (level - 2) * 100;
  }
}

// With a slider in the scene its value is the bar; bar_ is read only without one.
float GameMathController::Bar() const {
  if (Slider* s = slider.get()) return s->value();
  return bar_;
}

void GameMathController::SetBar(float value) {
  bar_ = std::clamp(value, 0.0f, 1.0f);
  if (Slider* s = slider.get()) s->SetValue(value);
}
