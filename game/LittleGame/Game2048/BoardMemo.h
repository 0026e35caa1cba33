#pragma once
// The automatic player's memo of one chance node: the value of each board reached below it, by
// the board's 32-bit hash (Game::calcHash). Boards whose hashes collide share one entry, as
// they would in any map keyed by that hash. Made afresh for every chance node, so it lives on
// the stack and only its occupancy bits are cleared.

#include <array>
#include <cstdint>

class BoardMemo {
 public:
  // A chance node reaches at most 16 free cells x 2 new values x 4 moves = 128 boards; the
  // table is twice that, so a probe always ends.
  static constexpr int kSlots = 256;

  bool Find(uint32_t key, double& value) const {
    for (uint32_t slot = First(key);; slot = (slot + 1) & (kSlots - 1)) {
      if (!Used(slot)) return false;
      if (keys_[slot] == key) {
        value = values_[slot];
        return true;
      }
    }
  }
  // Only for a key not stored yet.
  void Store(uint32_t key, double value) {
    uint32_t slot = First(key);
    while (Used(slot)) slot = (slot + 1) & (kSlots - 1);
    used_[slot >> 6] |= uint64_t{1} << (slot & 63);
    keys_[slot] = key;
    values_[slot] = value;
  }

 private:
  static uint32_t First(uint32_t key) { return (key * 2654435769u) >> 24; }
  bool Used(uint32_t slot) const { return (used_[slot >> 6] >> (slot & 63)) & 1; }

  std::array<uint64_t, kSlots / 64> used_{};
  std::array<uint32_t, kSlots> keys_;
  std::array<double, kSlots> values_;
};
