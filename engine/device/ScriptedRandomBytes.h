#pragma once
// Random bytes for tests: the scripted bytes first, then a fixed-seed sequence. Counts the
// sources made, so a test can see that each shuffle made a fresh one.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/device/RandomByteSource.h"

namespace engine {

class ScriptedRandomBytes : public RandomByteSource {
 public:
  void Fill(uint8_t* data, size_t size) override {
    for (size_t i = 0; i < size; ++i) {
      if (!script_.empty()) {
        data[i] = script_.front();
        script_.pop_front();
      } else {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        data[i] = static_cast<uint8_t>(state_ >> 24);
      }
    }
  }
  void Script(const std::vector<uint8_t>& bytes) { script_.insert(script_.end(), bytes.begin(), bytes.end()); }
  size_t ScriptLeft() const { return script_.size(); }
  void NewSource() override { ++sourcesMade_; }
  int SourcesMade() const { return sourcesMade_; }

 private:
  std::deque<uint8_t> script_;
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
  int sourcesMade_ = 0;
};

}  // namespace engine
