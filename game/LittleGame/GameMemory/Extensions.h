#pragma once
// List helpers of the memory game.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/CryptoRandom.h"

class Extensions {
 public:
  // The longest list Shuffle takes: one random byte picks each index.
  static constexpr size_t kMaxShuffle = 255;

  // Shuffles the list in place, every order equally likely (Fisher-Yates from the end, each index
  // drawn from a fresh cryptographic source by rejection, so no index is favoured). A list longer
  // than kMaxShuffle is refused with a log line and left as it was; returns false then.
  template <class T>
  static bool Shuffle(std::vector<T>& list) {
    if (list.size() > kMaxShuffle) {
      engine::Log::Error("A list of " + std::to_string(list.size()) + " cannot be shuffled (at most " +
                         std::to_string(kMaxShuffle) + "); it stays in order");
      return false;
    }
    engine::CryptoRandom rng;
    size_t n = list.size();
    while (n > 1) {
      const size_t limit = n * (255 / n);
      uint8_t b = 0;
      do {
        b = rng.NextByte();
      } while (b >= limit);
      const size_t k = b % n;
      --n;
      std::swap(list[k], list[n]);
    }
    return true;
  }
};
