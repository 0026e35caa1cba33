/*
 * Counts the run's score, saves a beaten best at once and announces both through static events.
 */
#include "LittleGame/GameJump/ScoreManager.h"

#include "LittleGame/GameJump/KeptService.h"
#include "engine/storage/Prefs.h"

namespace Trovan {

void ScoreManager::Awake() { KeepFirstCopy(this, Instance); }

void ScoreManager::Start() { Reset(); }

// GameJumpManager::Start calls this for each run, since the kept copy's own Start runs just once.
void ScoreManager::Reset() {
  score_ = 0;
  highScore_ = engine::Prefs::GetInt(HIGHSCORE, 0);
  hasNewHighScore_ = false;
}

void ScoreManager::AddScore(int amount) {
  score_ += amount;
  ScoreUpdated.Raise(score_);
  if (score_ > highScore_) {
    highScore_ = score_;
    engine::Prefs::SetInt(HIGHSCORE, highScore_);
    hasNewHighScore_ = true;
    HighscoreUpdated.Raise(highScore_);
  }
}

}  // namespace Trovan
