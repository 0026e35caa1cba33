#pragma once
// The little-game menu's nine pictures, drawn into the atlas "LittleGames" (64 units each):
// "game_guitar", "game_2048", "game_piano", "game_lines", "game_math", "game_memory",
// "game_breakout", "game_car", "game_jump".

namespace content {

inline constexpr const char* kLittleGameAtlas = "LittleGames";

// Registers the atlas once per process.
void RegisterLittleGameArt();

}  // namespace content
