#pragma once
// A 2048 board in one 64-bit word for the automatic player's search: a nibble per cell, row by
// row from the top (cell (x, y) at bits 4 (4 y + x)), holding the tile's power of two (0 for a
// free cell). Moves are looked up per row, or per column read as a row, in tables made by
// Game::moveCells. It holds tiles up to 32768; Pack refuses a board whose tiles could pass that
// within the moves the search will look ahead.

#include <cstdint>

#include "LittleGame/Game2048/Game.h"

class PackedBoard {
 public:
  using Board = uint64_t;

  // False when a cell holds a value other than 0 or 2 to 32768, or when `moves` moves could
  // merge a tile past 32768.
  static bool Pack(const Game::Grid& grid, int moves, Board& out);

  static int At(Board b, int x, int y) {
    const int e = static_cast<int>((b >> Shift(x, y)) & 15);
    return e ? 1 << e : 0;
  }
  // Only the new tiles 2 and 4 are put on a free cell.
  static Board With(Board b, int x, int y, int value) {
    return b | (static_cast<Board>(value == 4 ? 2 : 1) << Shift(x, y));
  }
  static bool Moved(Board b, int direction, Board& out);
  static uint32_t Hash(Board b) {
    uint32_t h = 2166136261u;
    for (int i = 0; i < 16; ++i) {
      const uint32_t e = static_cast<uint32_t>(b >> (4 * i)) & 15;
      h = (h ^ (e ? 1u << e : 0u)) * 16777619u;
    }
    return h;
  }

 private:
  static int Shift(int x, int y) { return 4 * (4 * y + x); }
};
