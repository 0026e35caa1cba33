#pragma once
// The automatic player's search, written once for any board representation: the player's
// moves (the best of them), the new tiles (a 2 weighing 0.9 and a 4 weighing 0.1 on each free
// cell, row by row, every cell alike), and at the bottom the heuristic of Game. A chance node's
// player nodes share its memo of moved boards by their hash. Game runs it on a compact board
// while every tile fits one, and on its own grid otherwise; both give the same numbers.
//
// Ops gives the board:
//   using Board;
//   static int At(const Board&, int x, int y);              // the value of a cell, 0 when free
//   static Board With(const Board&, int x, int y, int v);   // a free cell given a tile
//   static bool Moved(const Board&, int direction, Board& out);  // true when the move changes it
//   static uint32_t Hash(const Board&);                     // Game::calcHash of the same board

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "LittleGame/Game2048/BoardMemo.h"
#include "LittleGame/Game2048/Game.h"

template <class Ops>
class Expectimax {
 public:
  using Board = typename Ops::Board;
  static constexpr int N = Game::SIZE;

  static int BestDirection(const Board& b, int depth) {
    double best = 0;
    int result = -1;
    for (int direction = 0; direction < 4; ++direction) {
      Board moved;
      if (!Ops::Moved(b, direction, moved)) continue;
      const double v = ComputerMove(moved, 2 * depth - 1);
      if (v >= best) {
        best = v;
        result = direction;
      }
    }
    return result;
  }

  static double ComputerMove(const Board& b, int depth) {
    if (depth <= 1) return LeafChance(b);
    BoardMemo memo;
    double sum = 0, total = 0;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        if (Ops::At(b, x, y) != 0) continue;
        for (int i = 0; i < 2; ++i) {
          sum += PlayerMove(Ops::With(b, x, y, Game::MOVES[i]), depth - 1, memo) * Game::PROBABILITIES[i];
          total += Game::PROBABILITIES[i];
        }
      }
    return total == 0 ? 0 : sum / total;
  }

  static double PlayerMove(const Board& b, int depth, BoardMemo& memo) {
    if (depth <= 0) return HasMove(b) ? Evaluate(b) : 0;
    double best = 0;
    for (int direction = 0; direction < 4; ++direction) {
      Board moved;
      if (!Ops::Moved(b, direction, moved)) continue;
      const uint32_t key = Ops::Hash(moved);
      double v;
      if (!memo.Find(key, v)) {
        v = ComputerMove(moved, depth - 1);
        memo.Store(key, v);
      }
      if (v > best) best = v;
    }
    return best;
  }

  static bool HasMove(const Board& b) {
    for (int x = 0; x < N; ++x)
      for (int y = 0; y < N; ++y) {
        const int v = Ops::At(b, x, y);
        if (v == 0 || (x + 1 < N && Ops::At(b, x + 1, y) == v) || (y + 1 < N && Ops::At(b, x, y + 1) == v)) return true;
      }
    return false;
  }

  static int Evaluate(const Board& b) {
    ++Game::evaluations_;
    int s0 = 0, s1 = 0;
    WeightedSums(b, s0, s1);
    return std::max(std::abs(s0), std::abs(s1));
  }

  // A chance node whose player nodes are leaves: every leaf differs from this board by one new
  // tile, so its weighted sums are this board's plus that tile's weight times its value, the
  // same integers the full sums give, and no board is copied.
  static double LeafChance(const Board& b) {
    int s0 = 0, s1 = 0;
    WeightedSums(b, s0, s1);
    int freeCount = 0;
    for (int x = 0; x < N; ++x)
      for (int y = 0; y < N; ++y) freeCount += Ops::At(b, x, y) == 0;
    if (freeCount == 0) return 0;
    // With one free cell the leaves are full boards: they can move only through an equal pair,
    // either one already on the board or one the new tile makes.
    bool equalPair = false;
    if (freeCount == 1)
      for (int x = 0; x < N && !equalPair; ++x)
        for (int y = 0; y < N; ++y) {
          const int v = Ops::At(b, x, y);
          if (v != 0 && ((x + 1 < N && Ops::At(b, x + 1, y) == v) || (y + 1 < N && Ops::At(b, x, y + 1) == v))) {
            equalPair = true;
            break;
          }
        }
    double sum = 0, total = 0;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        if (Ops::At(b, x, y) != 0) continue;
        for (int i = 0; i < 2; ++i) {
          const int v = Game::MOVES[i];
          const bool canMove = freeCount > 1 || equalPair || (x > 0 && Ops::At(b, x - 1, y) == v) ||
                               (x + 1 < N && Ops::At(b, x + 1, y) == v) || (y > 0 && Ops::At(b, x, y - 1) == v) ||
                               (y + 1 < N && Ops::At(b, x, y + 1) == v);
          double value = 0;
          if (canMove) {
            ++Game::evaluations_;
            value = std::max(std::abs(s0 + Game::weight_matrices[0][y][x] * v),
                             std::abs(s1 + Game::weight_matrices[1][y][x] * v));
          }
          sum += value * Game::PROBABILITIES[i];
          total += Game::PROBABILITIES[i];
        }
      }
    return sum / total;
  }

 private:
  static void WeightedSums(const Board& b, int& s0, int& s1) {
    for (int x = 0; x < N; ++x)
      for (int y = 0; y < N; ++y) {
        const int v = Ops::At(b, x, y);
        s0 += Game::weight_matrices[0][y][x] * v;
        s1 += Game::weight_matrices[1][y][x] * v;
      }
  }
};
