#pragma once
// The operating system's random bytes (getrandom).

#include "engine/device/RandomByteSource.h"

namespace engine {

class SystemRandomBytes : public RandomByteSource {
 public:
  void Fill(uint8_t* data, size_t size) override;
};

}  // namespace engine
