#pragma once
// A source of cryptographic random bytes. Make a fresh one for each use (a shuffle):
//
//   CryptoRandom rng;
//   uint8_t b = rng.NextByte();

#include <cstddef>
#include <cstdint>

namespace engine {

class CryptoRandom {
 public:
  CryptoRandom();
  void GetBytes(uint8_t* data, size_t size);
  uint8_t NextByte();
};

}  // namespace engine
