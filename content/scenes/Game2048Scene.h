#pragma once
// "Game2048": the board (an orthographic camera on the 4 x 4 cells, the tile and cell templates),
// the score, best and coin labels, the back and restart buttons, the game-over panel with the
// coins of the game, and the Game controller wired to them; like every scene, the run's progress
// keepers and advertising manager, and a LittleGameControl for the back key.

namespace content {

void BuildGame2048();

}  // namespace content
