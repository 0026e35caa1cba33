#pragma once
// The coins picked up in the jump game and not yet paid into the purse. The first copy made in
// the process is kept across scene loads (every load of the game brings another, which removes
// itself at once), so unpaid coins wait here until the HUD pays them (UIManager::EarnCoin).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Trovan {

class CoinManager : public engine::Behaviour {
 public:
  // The kept copy; empty before the game's first load.
  static inline engine::Ref<CoinManager> Instance;
  // The new total after every change.
  static inline engine::Event<int> CoinsUpdated;
  // Declared for a saved coin count; no coin value is saved.
  static inline const std::string COINS = "COINS";

  int Coins() const { return coins_; }

  void AddCoins(int amount);
  // No floor: the count may go below 0.
  void RemoveCoins(int amount);
  // Back to 0, without an event.
  void Reset() { coins_ = 0; }

  void Awake() override;
  void Start() override;

 private:
  int coins_ = 0;
};

}  // namespace Trovan
