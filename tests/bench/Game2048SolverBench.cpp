// The 2048 automatic player's search: 200 decisions at depths 1, 2 and 3, on the boards of a
// seeded game it played itself, reported as boards scored by the heuristic per second on one core.

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "LittleGame/Game2048/Game.h"

namespace {

using Grid = Game::Grid;

constexpr int kDecisions = 200;

void AddTile(Grid& b, std::mt19937& random) {
  std::vector<std::pair<int, int>> free;
  for (int y = 0; y < Game::SIZE; ++y)
    for (int x = 0; x < Game::SIZE; ++x)
      if (b[x][y] == 0) free.emplace_back(x, y);
  if (free.empty()) return;
  const auto [x, y] = free[random() % free.size()];
  b[x][y] = random() % 10 == 0 ? 4 : 2;
}

// The positions of games the player plays at depth 1, new tiles from a fixed seed.
const std::vector<Grid>& Boards() {
  static const std::vector<Grid> boards = [] {
    std::vector<Grid> out;
    std::mt19937 random(2048);
    while (static_cast<int>(out.size()) < kDecisions) {
      Grid b{};
      AddTile(b, random);
      AddTile(b, random);
      for (int d; static_cast<int>(out.size()) < kDecisions && (d = Game::bestDirection(b, 1)) >= 0;) {
        out.push_back(b);
        Game::moveKI(b, d);
        AddTile(b, random);
      }
    }
    return out;
  }();
  return boards;
}

void BM_SolverDecisions(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  const std::vector<Grid>& boards = Boards();
  const uint64_t before = Game::Evaluations();
  int checksum = 0;
  for (auto _ : state) {
    for (const Grid& b : boards) checksum += Game::bestDirection(b, depth);
    benchmark::DoNotOptimize(checksum);
  }
  const double evaluations = static_cast<double>(Game::Evaluations() - before);
  state.counters["boards/s"] = benchmark::Counter(evaluations, benchmark::Counter::kIsRate);
  state.counters["boards/decision"] =
      benchmark::Counter(evaluations / static_cast<double>(state.iterations() * boards.size()));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(boards.size()));
  state.SetLabel("200 decisions");
}
BENCHMARK(BM_SolverDecisions)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
