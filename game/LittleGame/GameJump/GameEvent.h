#pragma once
// What the jump game's controller announces through GameJumpManager::NewGameEvent.

enum class GameEvent {
  Start = 0,
  Paused = 1,  // never raised
  GameOver = 2,
};
