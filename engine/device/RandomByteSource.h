#pragma once
// Where cryptographic random bytes come from.

#include <cstddef>
#include <cstdint>

namespace engine {

class RandomByteSource {
 public:
  virtual ~RandomByteSource() = default;
  virtual void Fill(uint8_t* data, size_t size) = 0;
  // A fresh source begins (one per shuffle); the system's needs no state for it.
  virtual void NewSource() {}
};

}  // namespace engine
