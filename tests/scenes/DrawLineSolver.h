#pragma once
// A solver of draw-lines boards of our own, apart from the game and its level generator: for
// each pair, in order of closeness, a path of free neighbouring cells from one dot to the
// other, backing up whenever a pair still to draw can no longer reach its partner.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace drawline {

struct Board {
  int rows = 0, cols = 0;
  std::vector<std::pair<int, int>> pairs;  // the two dots' cell indices
};

class Solver {
 public:
  explicit Solver(const Board& board, long budget = 20'000'000) : b_(board), budget_(budget) {}

  // One path per pair (cells from the first dot to the second), or nothing.
  std::optional<std::vector<std::vector<int>>> Solve() {
    const int n = b_.rows * b_.cols;
    owner_.assign(static_cast<size_t>(n), -1);
    for (size_t k = 0; k < b_.pairs.size(); ++k) {
      const auto [a, c] = b_.pairs[k];
      if (a < 0 || c < 0 || a >= n || c >= n || owner_[static_cast<size_t>(a)] != -1 ||
          owner_[static_cast<size_t>(c)] != -1 || a == c)
        return std::nullopt;
      owner_[static_cast<size_t>(a)] = owner_[static_cast<size_t>(c)] = static_cast<int>(k);
    }
    order_.resize(b_.pairs.size());
    for (size_t k = 0; k < order_.size(); ++k) order_[k] = static_cast<int>(k);
    std::sort(order_.begin(), order_.end(), [&](int x, int y) { return Distance(x) < Distance(y); });
    paths_.assign(b_.pairs.size(), {});
    if (!Pair(0)) return std::nullopt;
    return paths_;
  }

  static std::vector<int> Neighbours(int cell, int rows, int cols) {
    std::vector<int> out;
    const int r = cell / cols, c = cell % cols;
    if (c + 1 < cols) out.push_back(cell + 1);
    if (c > 0) out.push_back(cell - 1);
    if (r > 0) out.push_back(cell - cols);
    if (r + 1 < rows) out.push_back(cell + cols);
    return out;
  }

 private:
  int Manhattan(int a, int c) const {
    return std::abs(a / b_.cols - c / b_.cols) + std::abs(a % b_.cols - c % b_.cols);
  }
  int Distance(int k) const {
    return Manhattan(b_.pairs[static_cast<size_t>(k)].first, b_.pairs[static_cast<size_t>(k)].second);
  }

  // Every pair from position `from` of the order on can still reach its partner; the first of
  // them from `head`, the end of its path so far, when given.
  bool Reachable(size_t from, int head = -1) const {
    for (size_t i = from; i < order_.size(); ++i) {
      const int k = order_[i];
      auto [a, c] = b_.pairs[static_cast<size_t>(k)];
      if (i == from && head >= 0) a = head;
      std::vector<char> seen(owner_.size(), 0);
      std::queue<int> q;
      q.push(a);
      seen[static_cast<size_t>(a)] = 1;
      bool found = false;
      while (!q.empty() && !found) {
        const int x = q.front();
        q.pop();
        for (int y : Neighbours(x, b_.rows, b_.cols)) {
          if (seen[static_cast<size_t>(y)]) continue;
          if (y == c) {
            found = true;
            break;
          }
          if (owner_[static_cast<size_t>(y)] != -1) continue;
          seen[static_cast<size_t>(y)] = 1;
          q.push(y);
        }
      }
      if (!found) return false;
    }
    return true;
  }

  bool Pair(size_t i) {
    if (i == order_.size()) return true;
    const int k = order_[i];
    std::vector<int> path{b_.pairs[static_cast<size_t>(k)].first};
    return Walk(i, k, path);
  }

  bool Walk(size_t i, int k, std::vector<int>& path) {
    if (--budget_ < 0) return false;
    const int at = path.back(), target = b_.pairs[static_cast<size_t>(k)].second;
    std::vector<int> next = Neighbours(at, b_.rows, b_.cols);
    std::sort(next.begin(), next.end(), [&](int x, int y) { return Manhattan(x, target) < Manhattan(y, target); });
    for (int y : next) {
      if (y == target) {
        path.push_back(y);
        paths_[static_cast<size_t>(k)] = path;
        if (Reachable(i + 1) && Pair(i + 1)) return true;
        path.pop_back();
        continue;
      }
      if (owner_[static_cast<size_t>(y)] != -1) continue;
      owner_[static_cast<size_t>(y)] = k;
      path.push_back(y);
      if (Reachable(i, y) && Walk(i, k, path)) return true;
      path.pop_back();
      owner_[static_cast<size_t>(y)] = -1;
    }
    return false;
  }

  Board b_;
  long budget_;
  std::vector<int> owner_;
  std::vector<int> order_;
  std::vector<std::vector<int>> paths_;
};

}  // namespace drawline
