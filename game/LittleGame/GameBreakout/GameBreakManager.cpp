/*
 * Drives one breakout round as a state machine: Start gathers the blocks and balls and resets the
 * counters, Update watches for the first tap and for the end, and SwitchTo does the work of
 * entering a state, such as sounds, panels and payout. Blocks and their drops reach the manager
 * through the static instance, calling SetScore and SetCoin, which add to the totals and redraw
 * the labels. Update does nothing in the two end states, so it triggers one payout per win.
 */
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

void GameBreakManager::Awake() { instance.Set(this); }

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

void GameBreakManager::OnDestroy() {
  instance.Clear(this);
  Time::SetTimeScale(1);
}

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
      // Searched afresh each frame because balls made by ExtraBall are not in allBalls; the round
      // goes on while one of them is left.
      const bool noBall = Object::FindObjectOfType<Ball>() == nullptr;
      if (AllBlocksGone()) SwitchTo(GameState::Completed);
      else if (noBall) SwitchTo(GameState::Failed);
      break;
    }
    case GameState::Completed:
    case GameState::Failed: break;
  }
}

// True for an empty list too, so a scene without blocks completes at its first update in Playing.
bool GameBreakManager::AllBlocksGone() const {
  // A block that is no longer there at all has gone too.
  return std::all_of(allBlocks.begin(), allBlocks.end(), [](const Ref<Block>& ref) {
    const Block* b = ref.get();
    return !b || b->BlockIsDestroyed;
  });
}

// The entry work runs on each call, not only on a change of state, so call it once per transition:
// entering Completed pays out the coins.
void GameBreakManager::SwitchTo(GameState state) {
  currentState = state;
  switch (state) {
    case GameState::NotStarted: DisplayText(GameNotStartedText); break;
    case GameState::Playing:
      PlaySound(StartSound);
      DisplayText("");
      break;
    case GameState::Completed:
      ShowResults(StartSound, GameCompletedText, _objwin);
      Write(win_you_coin, coin);
      Write(win_you_score, score);
      EarnCoin();
      break;
    case GameState::Failed:
      ShowResults(FailedSound, GameFailedText, _objfailue);
      Write(failue_you_score, score);
      break;
  }
}

void GameBreakManager::ShowResults(const std::shared_ptr<AudioClip>& sound, const std::string& text,
                                   const Ref<GameObject>& panel) {
  PlaySound(sound);
  DisplayText(text);
  if (GameObject* shown = panel.get()) shown->SetActive(true);
  if (GameObject* main = _objmain.get()) main->SetActive(false);
}

void GameBreakManager::Write(const Ref<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

void GameBreakManager::SetScore(int n) {
  score += n;
  // With a best of 40, a score going from 35 to 40 saves 40, and a further 10 saves 50. The best
  // is raised before the labels are written, so they show the new value at once.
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

// Coins and score restart at zero, while the best is read back from the saved preferences, or is 0
// when none was stored.
void GameBreakManager::InitData() {
  coin = 0;
  score = 0;
  best_score = Prefs::GetInt(kBestKey, 0);
  WriteLabels();
}

void GameBreakManager::WriteLabels() {
  Write(label_score, score);
  Write(label_best_score, best_score);
  Write(label_coin, coin);
}

// Hands over the count without clearing it; InitData zeroes it when the next round starts.
void GameBreakManager::EarnCoin() { LittleGameExit::PayCoins(coin); }

// Loading the active scene again brings a new manager whose Start rebuilds the lists, zeroes the
// counters and restores the clock speed.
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

// Sound is optional: without a clip, or without an audio source on this object, the state change
// goes on silently.
void GameBreakManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (AudioSource* source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}
