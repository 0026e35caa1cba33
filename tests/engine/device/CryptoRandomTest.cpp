#include <gtest/gtest.h>

#include <set>

#include "engine/device/CryptoRandom.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/ScriptedRandomBytes.h"
#include "engine/device/SystemRandomBytes.h"
#include "engine/testing/Harness.h"

using namespace engine;

// Scripted bytes come first, in order; each CryptoRandom is a fresh source.
TEST(CryptoRandom, ScriptedBytesAndFreshSources) {
  engine::testing::Harness h;
  auto& bytes = DeviceSystem::Get().Install(std::make_unique<ScriptedRandomBytes>());
  bytes.Script({7, 200, 3});
  CryptoRandom a;
  EXPECT_EQ(a.NextByte(), 7);
  CryptoRandom b;
  uint8_t two[2];
  b.GetBytes(two, 2);
  EXPECT_EQ(two[0], 200);
  EXPECT_EQ(two[1], 3);
  EXPECT_EQ(bytes.SourcesMade(), 2);
  EXPECT_EQ(bytes.ScriptLeft(), 0u);
}

// The system's source gives varied bytes (a run of 256 is not one repeated value).
TEST(CryptoRandom, SystemBytesVary) {
  uint8_t buf[256] = {};
  SystemRandomBytes().Fill(buf, sizeof buf);
  std::set<uint8_t> seen(buf, buf + sizeof buf);
  EXPECT_GT(seen.size(), 100u);
}
