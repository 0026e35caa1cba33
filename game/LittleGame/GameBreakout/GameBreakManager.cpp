#include "LittleGame/GameBreakout/GameBreakManager.h"

#include <algorithm>

#include "LittleGame/GameBreakout/Ball.h"
#include "LittleGame/GameBreakout/Block.h"
#include "LittleGame/GameBreakout/ChangeSpeed.h"
#include "UIManager/UIController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"

using namespace engine;

void GameBreakManager::Awake() { instance = Ref<GameBreakManager>(this); }

void GameBreakManager::Start() {
  // A slow motion cut short by leaving or reloading the scene leaves neither its clock nor its
  // flag behind.
  Time::SetTimeScale(1);
  ChangeSpeed::IsEffectAlreadyInProgress = false;
  allBlocks.clear();
  for (Block* b : Object::FindObjectsOfType<Block>()) allBlocks.emplace_back(b);
  allBalls.clear();
  for (Ball* b : Object::FindObjectsOfType<Ball>()) allBalls.emplace_back(b);
  SwitchTo(GameState::NotStarted);
  if (GameObject* win = _objwin.get()) win->SetActive(false);
  if (GameObject* failure = _objfailue.get()) failure->SetActive(false);
  if (GameObject* main = _objmain.get()) main->SetActive(true);
  InitData();
}

void GameBreakManager::OnDestroy() { Time::SetTimeScale(1); }

void GameBreakManager::Update() {
  switch (currentState) {
    case GameState::NotStarted:
      if (Input::GetMouseButtonDown(0) && !UIController::IsMouseOverUI()) {
        for (const Ref<Ball>& ball : allBalls)
          if (Ball* b = ball.get()) b->Launch();
        SwitchTo(GameState::Playing);
      }
      break;
    case GameState::Playing: {
      const bool noBall = Object::FindObjectOfType<Ball>() == nullptr;
      if (AllBlocksGone())
        SwitchTo(GameState::Completed);
      else if (noBall)
        SwitchTo(GameState::Failed);
      break;
    }
    case GameState::Completed:
    case GameState::Failed: break;
  }
}

bool GameBreakManager::AllBlocksGone() const {
  // A block that is no longer there at all has gone too.
  return std::all_of(allBlocks.begin(), allBlocks.end(), [](const Ref<Block>& ref) {
    const Block* b = ref.get();
    return !b || b->BlockIsDestroyed;
  });
}

void GameBreakManager::SwitchTo(GameState state) {
  currentState = state;
  switch (state) {
    case GameState::NotStarted: DisplayText(GameNotStartedText); break;
    case GameState::Playing:
      PlaySound(StartSound);
      DisplayText("");
      break;
    case GameState::Completed:
      PlaySound(StartSound);
      DisplayText(GameCompletedText);
      if (GameObject* win = _objwin.get()) win->SetActive(true);
      if (GameObject* main = _objmain.get()) main->SetActive(false);
      if (UILabel* l = win_you_coin.get()) l->SetText(std::to_string(coin));
      if (UILabel* l = win_you_score.get()) l->SetText(std::to_string(score));
      EarnCoin();
      break;
    case GameState::Failed:
      PlaySound(FailedSound);
      DisplayText(GameFailedText);
      if (GameObject* failure = _objfailue.get()) failure->SetActive(true);
      if (GameObject* main = _objmain.get()) main->SetActive(false);
      if (UILabel* l = failue_you_score.get()) l->SetText(std::to_string(score));
      break;
  }
}

void GameBreakManager::SetScore(int n) {
  score += n;
  if (score >= best_score) {
    best_score = score;
    Prefs::SetInt(kBestKey, best_score);
  }
  WriteLabels();
}

void GameBreakManager::SetCoin(int n) {
  coin += n;
  WriteLabels();
}

void GameBreakManager::InitData() {
  coin = 0;
  score = 0;
  best_score = Prefs::GetInt(kBestKey, 0);
  WriteLabels();
}

void GameBreakManager::WriteLabels() {
  if (UILabel* l = label_score.get()) l->SetText(std::to_string(score));
  if (UILabel* l = label_best_score.get()) l->SetText(std::to_string(best_score));
  if (UILabel* l = label_coin.get()) l->SetText(std::to_string(coin));
}

void GameBreakManager::EarnCoin() { LittleGameExit::PayCoins(coin); }

void GameBreakManager::Restart() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

Routine GameBreakManager::RestartAfter(float seconds) {
  co_await WaitForSeconds{seconds};
  Restart();
}

void GameBreakManager::DisplayText(const std::string& text) {
  if (UILabel* l = FeedbackText.get()) l->SetText(text);
}

void GameBreakManager::BackTOSelectGameScene() { exit.BackTOSelectGameScene(); }

void GameBreakManager::ExitLittleGame() { exit.ExitLittleGame(); }

void GameBreakManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (AudioSource* source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}
