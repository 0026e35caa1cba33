#pragma once
// The math game's scene "GameMath": a backdrop camera, the controller with its tick, the sound
// controller with the quiz's sounds and the sound switch, and the three windows on one canvas of
// the engine's own interface elements: the start menu, the quiz and the game over.

namespace content {

void BuildGameMath();

}  // namespace content
