/*
 * Hands out random bytes from the running world's source, which can be replaced, and turns to the
 * system's source when no world runs, so callers work either way.
 */
#include "engine/device/CryptoRandom.h"

#include "engine/device/DeviceSystem.h"
#include "engine/device/SystemRandomBytes.h"

namespace engine {

CryptoRandom::CryptoRandom() {
  if (DeviceSystem* d = DeviceSystem::Find()) d->randomBytes().NewSource();
}

void CryptoRandom::GetBytes(uint8_t* data, size_t size) {
  if (DeviceSystem* d = DeviceSystem::Find()) {
    d->randomBytes().Fill(data, size);
    return;
  }
  SystemRandomBytes().Fill(data, size);
}

uint8_t CryptoRandom::NextByte() {
  uint8_t b = 0;
  GetBytes(&b, 1);
  return b;
}

}  // namespace engine
