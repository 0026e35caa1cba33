#pragma once
// The jump game's score and best score. Kept like CoinManager (one copy for the whole run). The
// best is saved under "HIGHSCORE" the moment the score passes it, not at the game over.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Trovan {

class ScoreManager : public engine::Behaviour {
 public:
  static inline engine::Ref<ScoreManager> Instance;
  static inline engine::Event<int> ScoreUpdated;
  static inline engine::Event<int> HighscoreUpdated;
  static inline const std::string HIGHSCORE = "HIGHSCORE";

  int Score() const { return score_; }
  int HighScore() const { return highScore_; }
  // This run has beaten the best.
  bool HasNewHighScore() const { return hasNewHighScore_; }

  // A new run: score 0, the saved best.
  void Reset();
  void AddScore(int amount);

  void Awake() override;
  void Start() override;

 private:
  int score_ = 0;
  int highScore_ = 0;
  bool hasNewHighScore_ = false;
};

}  // namespace Trovan
