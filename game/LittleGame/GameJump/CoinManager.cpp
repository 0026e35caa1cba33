/*
 * Keeps the running coin total and raises CoinsUpdated after each addition or removal, but not
 * when Start sets it to 0.
 */
#include "LittleGame/GameJump/CoinManager.h"

#include "LittleGame/GameJump/KeptService.h"

namespace Trovan {

void CoinManager::Awake() { KeepFirstCopy(this, Instance); }

void CoinManager::Start() { coins_ = 0; }

void CoinManager::AddCoins(int amount) {
  coins_ += amount;
  CoinsUpdated.Raise(coins_);
}

void CoinManager::RemoveCoins(int amount) {
  coins_ -= amount;
  CoinsUpdated.Raise(coins_);
}

}  // namespace Trovan
