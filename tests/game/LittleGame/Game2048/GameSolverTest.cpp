// The 2048 automatic player decides exactly as a plain expectimax over the same rules would: the
// same moves, the same chance weights in the same order, the same heuristic and the same memo
// keyed by the boards' FNV-1a hashes. The plain search is written here from the rules alone.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "LittleGame/Game2048/Game.h"

namespace {

using Grid = Game::Grid;
using Rows = std::array<std::array<int, 4>, 4>;  // as seen on screen: rows from the top

Grid FromRows(const Rows& rows) {
  Grid g{};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) g[x][y] = rows[y][x];
  return g;
}

// ---- the plain search ----
namespace plain {

const int kWeights[2][4][4] = {
    {{3, 2, 1, 0}, {2, 1, 0, -1}, {1, 0, -1, -2}, {0, -1, -2, -3}},
    {{0, 1, 2, 3}, {-1, 0, 1, 2}, {-2, -1, 0, 1}, {-3, -2, -1, 0}},
};
const int kValues[2] = {2, 4};
const double kWeightsOfValues[2] = {0.9, 0.1};

int Heuristic(const Grid& b) {
  int s[2] = {0, 0};
  for (int m = 0; m < 2; ++m)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) s[m] += kWeights[m][y][x] * b[x][y];
  return std::max(std::abs(s[0]), std::abs(s[1]));
}

bool HasMove(const Grid& b) {
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) {
      if (b[x][y] == 0) return true;
      if (x < 3 && b[x][y] == b[x + 1][y]) return true;
      if (y < 3 && b[x][y] == b[x][y + 1]) return true;
    }
  return false;
}

std::string Key(const Grid& b) {
  uint32_t h = 2166136261u;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) h = (h ^ static_cast<uint32_t>(b[x][y])) * 16777619u;
  return std::to_string(h);
}

void MergeLine(std::array<int, 4>& line) {
  int t = 0;
  for (int j = 1; j < 4; ++j) {
    if (line[j] == 0) continue;
    if (line[t] == 0) {
      line[t] = line[j];
      line[j] = 0;
    } else if (line[t] == line[j]) {
      line[t] *= 2;
      line[j] = 0;
      ++t;
    } else {
      ++t;
      const int v = line[j];
      line[j] = 0;
      line[t] = v;
    }
  }
}

// 0 up, 1 right, 2 down, 3 left.
Grid Moved(Grid b, int direction) {
  for (int k = 0; k < 4; ++k) {
    int* cells[4];
    for (int j = 0; j < 4; ++j) {
      switch (direction) {
        case 0: cells[j] = &b[k][j]; break;
        case 1: cells[j] = &b[3 - j][k]; break;
        case 2: cells[j] = &b[k][3 - j]; break;
        default: cells[j] = &b[j][k]; break;
      }
    }
    std::array<int, 4> line{*cells[0], *cells[1], *cells[2], *cells[3]};
    MergeLine(line);
    for (int j = 0; j < 4; ++j) *cells[j] = line[j];
  }
  return b;
}

double ComputerMove(const Grid& b, int k);

double PlayerMove(const Grid& b, int k, std::map<std::string, double>& memo) {
  if (k == 0) return HasMove(b) ? Heuristic(b) : 0;
  double best = 0;
  for (int d = 0; d < 4; ++d) {
    const Grid c = Moved(b, d);
    if (c == b) continue;
    const std::string key = Key(c);
    double v;
    if (auto it = memo.find(key); it != memo.end()) {
      v = it->second;
    } else {
      v = ComputerMove(c, k - 1);
      memo[key] = v;
    }
    if (v > best) best = v;
  }
  return best;
}

double ComputerMove(const Grid& b, int k) {
  std::map<std::string, double> memo;
  double sum = 0, total = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      if (b[x][y] != 0) continue;
      for (int i = 0; i < 2; ++i) {
        Grid c = b;
        c[x][y] = kValues[i];
        sum += PlayerMove(c, k - 1, memo) * kWeightsOfValues[i];
        total += kWeightsOfValues[i];
      }
    }
  return total == 0 ? 0 : sum / total;
}

int BestDirection(const Grid& b, int depth) {
  double best = 0;
  int result = -1;
  for (int d = 0; d < 4; ++d) {
    const Grid c = Moved(b, d);
    if (c == b) continue;
    const double v = ComputerMove(c, 2 * depth - 1);
    if (v >= best) {
      best = v;
      result = d;
    }
  }
  return result;
}

}  // namespace plain

int FreeCells(const Grid& b) {
  int n = 0;
  for (const auto& column : b)
    for (int v : column) n += v == 0;
  return n;
}

// Boards met in play: a seeded game of random moves, kept every few moves, and a few drawn by
// hand (nearly full, one free cell, big tiles, tiles that merge past 32768).
std::vector<Grid> Boards() {
  std::vector<Grid> boards = {
      FromRows({{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 0}}}),
      FromRows({{{2, 4, 8, 16}, {4, 8, 16, 32}, {8, 16, 32, 64}, {16, 32, 64, 0}}}),
      FromRows({{{1024, 512, 256, 128}, {8, 16, 32, 64}, {4, 2, 0, 2}, {2, 0, 0, 4}}}),
      FromRows({{{2, 2, 4, 8}, {0, 4, 4, 16}, {0, 0, 2, 32}, {0, 0, 0, 2}}}),
      FromRows({{{4096, 2048, 64, 2}, {256, 512, 32, 4}, {128, 16, 8, 2}, {2, 4, 0, 0}}}),
      FromRows({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 0}}}),
      // Tiles that pass 32768 within the search, and one already past it.
      FromRows({{{16384, 16384, 8, 2}, {4096, 0, 2, 0}, {2, 0, 0, 4}, {0, 0, 0, 0}}}),
      FromRows({{{32768, 32768, 4, 2}, {2, 4, 8, 16}, {0, 0, 2, 0}, {0, 0, 0, 0}}}),
      FromRows({{{65536, 1024, 16, 2}, {4, 8, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}}}),
  };
  std::mt19937 random(2048);
  Grid b{};
  const auto addTile = [&] {
    std::vector<std::pair<int, int>> free;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        if (b[x][y] == 0) free.emplace_back(x, y);
    if (free.empty()) return;
    const auto [x, y] = free[random() % free.size()];
    b[x][y] = random() % 10 == 0 ? 4 : 2;
  };
  addTile();
  addTile();
  for (int move = 0; move < 400 && plain::HasMove(b); ++move) {
    const Grid next = plain::Moved(b, static_cast<int>(random() % 4));
    if (next == b) continue;
    b = next;
    addTile();
    if (move % 25 == 0) boards.push_back(b);
  }
  boards.push_back(b);
  return boards;
}

}  // namespace

// At depths 1 and 2 (and 3 on the boards with at most 8 free cells) the direction and the value of every
// candidate move are exactly the plain search's.
TEST(GameSolver, DecidesAsAPlainSearch) {
  for (const Grid& board : Boards()) {
    for (int depth = 1; depth <= 3; ++depth) {
      if (depth == 3 && FreeCells(board) > 8) continue;
      SCOPED_TRACE(::testing::Message() << "depth " << depth << ", board hash " << plain::Key(board));
      EXPECT_EQ(Game::bestDirection(board, depth), plain::BestDirection(board, depth));
      for (int d = 0; d < 4; ++d) {
        Grid moved = board;
        const bool changed = Game::moveKI(moved, d);
        EXPECT_EQ(moved, plain::Moved(board, d));
        EXPECT_EQ(changed, moved != board);
        if (changed) {
          EXPECT_EQ(Game::computerMove(moved, 2 * depth - 1), plain::ComputerMove(moved, 2 * depth - 1));
        }
      }
    }
  }
}

// A stuck board (full, no equal neighbours) has no direction, and the step leaves the move alone.
TEST(GameSolver, AStuckBoardHasNoDirection) {
  const Grid stuck = FromRows({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}});
  EXPECT_EQ(Game::bestDirection(stuck, 1), -1);
  EXPECT_EQ(Game::bestDirection(stuck, 3), -1);
  EXPECT_FALSE(Game::hasMove(stuck));
  Game game;
  game.KI(stuck);
  EXPECT_EQ(game.movement, Game::Movement::none);
}

// Left and right give mirror boards of exactly equal value: the later direction, left, is taken;
// and a depth below 1 searches as depth 1.
TEST(GameSolver, TiesGoToTheLaterDirection) {
  // Up and down change nothing; each row keeps one free cell after left or right.
  const Grid board = FromRows({{{2, 4, 4, 2}, {8, 16, 16, 8}, {32, 64, 64, 32}, {128, 256, 256, 128}}});
  Grid left = board, right = board, up = board;
  ASSERT_TRUE(Game::moveKI(left, 3));
  ASSERT_TRUE(Game::moveKI(right, 1));
  ASSERT_FALSE(Game::moveKI(up, 0));
  ASSERT_EQ(Game::computerMove(left, 1), Game::computerMove(right, 1));
  EXPECT_EQ(Game::bestDirection(board, 1), 3);

  Game game;
  game.sliderDepth = 0.5f;
  game.KI(board);
  EXPECT_EQ(game.movement, Game::Movement::left);
}

// With one free cell the chance node weighs the board with a 2 there by 0.9 and with a 4 by 0.1.
TEST(GameSolver, OneFreeCellAveragesItsTwoTiles) {
  const Grid board = FromRows({{{2, 4, 8, 16}, {4, 8, 16, 32}, {8, 16, 32, 64}, {16, 32, 0, 2}}});
  Grid with2 = board, with4 = board;
  with2[2][3] = 2;
  with4[2][3] = 4;
  ASSERT_TRUE(Game::hasMove(with2));  // the 2 meets the 2 beside it
  ASSERT_FALSE(Game::hasMove(with4));
  const double expected = (Game::evaluateHeuristic(with2) * 0.9 + 0 * 0.1) / (0.9 + 0.1);
  EXPECT_EQ(Game::computerMove(board, 1), expected);
  EXPECT_GT(expected, 0);
}

// The heuristic weighs tile values by either matrix and keeps the larger size: a lone 2 in the
// top-left or top-right corner scores 6, one in the bottom-right too (matrix 0 at -3).
TEST(GameSolver, TheHeuristicRewardsTheCorners) {
  struct Case {
    int x, y, score;
  } cases[] = {{0, 0, 6}, {3, 0, 6}, {3, 3, 6}, {0, 3, 6}, {1, 1, 2}, {2, 1, 2}, {1, 2, 2}};
  for (const Case& c : cases) {
    Grid b{};
    b[c.x][c.y] = 2;
    EXPECT_EQ(Game::evaluateHeuristic(b), c.score) << c.x << "," << c.y;
  }
  EXPECT_EQ(Game::evaluateHeuristic(FromRows({{{8, 4, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}})), 40);
}

// The memo's key is FNV-1a with its 32-bit constants over the values, rows from the top.
TEST(GameSolver, TheBoardKeyIsFnv1a) {
  EXPECT_EQ(Game::calcHash(Grid{}), 1768495365u);
  EXPECT_EQ(Game::calcHash(FromRows({{{2, 0, 0, 0}, {0, 4, 0, 0}, {0, 0, 8, 0}, {16, 0, 0, 2048}}})), 389778835u);
}
