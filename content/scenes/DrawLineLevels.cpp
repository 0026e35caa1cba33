#include "content/scenes/DrawLineLevels.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"

namespace content {
namespace {

using Cell = std::pair<int, int>;  // row, column

// A path through every cell: row by row, turning at the ends.
std::vector<Cell> Serpentine(int rows, int cols) {
  std::vector<Cell> path;
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) path.push_back({r, r % 2 == 0 ? k : cols - 1 - k});
  return path;
}

bool Touch(Cell a, Cell b) { return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1; }

// Stirs a path through every cell: an end steps to one of its grid neighbours, and the part of
// the path between them turns round. Each step keeps a path through every cell.
void Stir(std::vector<Cell>& path, int rows, int cols, int steps, std::mt19937& rng) {
  const int n = static_cast<int>(path.size());
  std::vector<int> at(static_cast<size_t>(rows * cols));
  auto reindex = [&] {
    for (int i = 0; i < n; ++i)
      at[static_cast<size_t>(path[static_cast<size_t>(i)].first * cols + path[static_cast<size_t>(i)].second)] = i;
  };
  reindex();
  for (int s = 0; s < steps; ++s) {
    if (rng() % 2) {
      std::reverse(path.begin(), path.end());
      reindex();
    }
    const Cell end = path.back();
    const Cell around[4] = {{end.first + 1, end.second},
                            {end.first - 1, end.second},
                            {end.first, end.second + 1},
                            {end.first, end.second - 1}};
    const Cell next = around[rng() % 4];
    if (next.first < 0 || next.second < 0 || next.first >= rows || next.second >= cols) continue;
    const int j = at[static_cast<size_t>(next.first * cols + next.second)];
    if (j == n - 2) continue;
    std::reverse(path.begin() + j + 1, path.end());
    reindex();
  }
}

}  // namespace

const std::vector<DrawLineMission>& DrawLineMissions() {
  static const std::vector<DrawLineMission> missions = {
      {5, 5, 4, 6, 11u},
      {6, 6, 5, 6, 23u},
      {6, 6, 6, 6, 37u},
      {7, 7, 7, 6, 41u},
  };
  return missions;
}

std::vector<Level> MakeDrawLineLevels(int rows, int cols, int pairs, int count, uint32_t seed, int maxPairs) {
  if (pairs > maxPairs) {
    engine::Log::Warning("A draw-lines mission asks for " + std::to_string(pairs) + " pairs and there are " +
                         std::to_string(maxPairs) + " colours");
    pairs = maxPairs;
  }
  const int n = rows * cols;
  pairs = std::max(1, std::min(pairs, n / 3));
  std::mt19937 rng(seed);
  std::vector<Level> levels;
  while (static_cast<int>(levels.size()) < count) {
    std::vector<Cell> path = Serpentine(rows, cols);
    Stir(path, rows, cols, 40 * n, rng);
    // Cut points: `pairs` pieces of at least three cells each.
    std::vector<int> lengths(static_cast<size_t>(pairs), 3);
    for (int spare = n - 3 * pairs; spare > 0; --spare) lengths[rng() % static_cast<uint32_t>(pairs)] += 1;
    Level level;
    int from = 0;
    bool plain = true;
    for (int length : lengths) {
      const Cell a = path[static_cast<size_t>(from)], b = path[static_cast<size_t>(from + length - 1)];
      from += length;
      // Ends that already touch would be a pair joined by one step: a dull board.
      if (Touch(a, b)) plain = false;
      Level::DotsPair pair;
      pair.firstDot.index = a.first * cols + a.second;
      pair.secondDot.index = b.first * cols + b.second;
      level.dotsPairs.push_back(pair);
    }
    if (plain) levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace content
