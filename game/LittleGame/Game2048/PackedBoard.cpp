#include "LittleGame/Game2048/PackedBoard.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

using Board = PackedBoard::Board;

// Every row of nibbles moved toward its first cell (left) and toward its last (right).
struct RowMoves {
  std::array<uint16_t, 1 << 16> left, right;
  RowMoves() {
    for (uint32_t row = 0; row < (1u << 16); ++row) {
      std::array<int, 4> l{}, r{};
      for (int j = 0; j < 4; ++j) {
        const int e = static_cast<int>((row >> (4 * j)) & 15);
        l[j] = e ? 1 << e : 0;
        r[3 - j] = l[j];
      }
      Game::moveCells(l);
      Game::moveCells(r);
      left[row] = Packed(l, false);
      right[row] = Packed(r, true);
    }
  }
  // A merge past 32768 keeps 15: Pack keeps such rows out of every search.
  static uint16_t Packed(const std::array<int, 4>& line, bool reversed) {
    uint32_t row = 0;
    for (int j = 0; j < 4; ++j) {
      const int v = line[j];
      const uint32_t e = v ? std::min(15, std::countr_zero(static_cast<uint32_t>(v))) : 0;
      row |= e << (4 * (reversed ? 3 - j : j));
    }
    return static_cast<uint16_t>(row);
  }
};

const RowMoves& Rows() {
  static const RowMoves rows;
  return rows;
}

Board EachRow(Board b, const std::array<uint16_t, 1 << 16>& table) {
  Board out = 0;
  for (int y = 0; y < 4; ++y) out |= static_cast<Board>(table[(b >> (16 * y)) & 0xFFFF]) << (16 * y);
  return out;
}

// Each column read as a row (its cell y in nibble y), moved by the table, and put back.
Board EachColumn(Board b, const std::array<uint16_t, 1 << 16>& table) {
  Board out = 0;
  for (int x = 0; x < 4; ++x) {
    const Board c = (b >> (4 * x)) & 0x000F000F000F000FULL;
    const auto column = static_cast<uint16_t>(c | (c >> 12) | (c >> 24) | (c >> 36));
    const Board m = table[column];
    out |= ((m & 0xF) | ((m & 0xF0) << 12) | ((m & 0xF00) << 24) | ((m & 0xF000) << 36)) << (4 * x);
  }
  return out;
}

}  // namespace

bool PackedBoard::Pack(const Game::Grid& grid, int moves, Board& out) {
  out = 0;
  int highest = 2;  // new 4s may come
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) {
      const auto v = static_cast<uint32_t>(grid[x][y]);
      if (v == 0) continue;
      if (v < 2 || v > 32768 || !std::has_single_bit(v)) return false;
      const int e = std::countr_zero(v);
      highest = std::max(highest, e);
      out |= static_cast<Board>(e) << Shift(x, y);
    }
  // Each move raises the highest tile by one power of two at the most.
  return highest + moves <= 15;
}

bool PackedBoard::Moved(Board b, int direction, Board& out) {
  const RowMoves& rows = Rows();
  switch (direction) {
    case 0: out = EachColumn(b, rows.left); break;
    case 1: out = EachRow(b, rows.right); break;
    case 2: out = EachColumn(b, rows.right); break;
    default: out = EachRow(b, rows.left); break;
  }
  return out != b;
}
