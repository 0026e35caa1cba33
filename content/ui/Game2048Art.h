#pragma once
// The 2048 board's looks, drawn by code: a material per tile value, "Materials/2" to
// "Materials/131072" (every value a 4 x 4 board can reach), a rounded square in the value's
// colour with the value written on it; "Materials/2048Cell" for the empty cells and
// "Materials/2048Board" for the board behind them.
//
// Tiles stand turned half a turn about the viewing axis, so their pictures are stored turned
// the same way and read upright on screen.

#include <string>

namespace content {

inline const char* const kGame2048CellMaterial = "Materials/2048Cell";
inline const char* const kGame2048BoardMaterial = "Materials/2048Board";

// The highest tile value that has a material.
constexpr int kGame2048HighestTile = 131072;

void RegisterGame2048Art();

}  // namespace content
