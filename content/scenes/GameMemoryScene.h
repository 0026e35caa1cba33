#pragma once
// The memory game's scene "GameMemory": the table and its camera, the cards' pictures (backs,
// faces and the shadow, drawn by code), the game's sounds, the controller with its rewarded
// continue, and the three screens: playing (score, best, coins, steps), the continue offer and
// the results.

namespace content {

void BuildGameMemory();

}  // namespace content
