#pragma once

namespace content {

// "MusicGame": the guitar game. A neck of five coloured strings seen from the player's end, the
// song "Sunny Strings" with its synthesised backing track, the strings played by the keys A, S,
// D, F, G or by holding a finger (the mouse) on them, the score header, the start panel and the
// finish panel. The game reads the back key itself (the direct way to the little-game menu).
void BuildMusicGame();
// "MusicGame", and "MusicGame_Playing" for pictures: the song a few beats in, two strings held.
void RegisterMusicGameScenes();

}  // namespace content
