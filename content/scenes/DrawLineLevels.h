#pragma once
// The draw-lines game's levels, made by our own generator: a random path through every cell of
// the grid, cut into pieces, each piece's two ends a pair of dots. So every board has a solution
// (the pieces), and a board never holds more pairs than the game has colours.

#include <cstdint>
#include <vector>

#include "LittleGame/GameDrawLine/Level.h"

namespace content {

struct DrawLineMission {
  int rows, cols, pairs, levels;
  uint32_t seed;
};

// The four missions, in order: their grids, pairs and number of levels.
const std::vector<DrawLineMission>& DrawLineMissions();

// `count` boards of `pairs` pairs on a rows x cols grid, the same for the same seed. Pieces are
// at least three cells long, so no pair starts out touching. Asks for no more pairs than
// `maxPairs` (the colours); a mission asking for more gets `maxPairs`.
std::vector<Level> MakeDrawLineLevels(int rows, int cols, int pairs, int count, uint32_t seed, int maxPairs);

}  // namespace content
