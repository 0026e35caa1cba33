#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

using namespace engine;

// Integer ranges exclude the upper bound; reversed bounds give (max, min]; float ranges include both.
TEST(Random, RangesKeepTheirBounds) {
  Random::InitState(42);
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) seen[Random::Range(0, 4)]++;
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.count(4), 0u);
  for (int i = 0; i < 500; ++i) {
    int r = Random::Range(10, 5);
    EXPECT_GT(r, 5);
    EXPECT_LE(r, 10);
    float f = Random::Range(0.0f, 0.99f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 0.99f);
  }
  EXPECT_EQ(Random::Range(3, 3), 3);
}

// Tests can script the next draws.
TEST(Random, ScriptedDrawsComeFirst) {
  Random::Script({0.0, 0.999, 0.5});
  EXPECT_EQ(Random::Range(0, 10), 0);
  EXPECT_EQ(Random::Range(0, 10), 9);
  EXPECT_FLOAT_EQ(Random::Range(0.0f, 2.0f), 1.0f);
  Random::ClearScript();
}

// The same seed gives the same sequence.
TEST(Random, SeedRepeats) {
  Random::InitState(7);
  int a = Random::Range(0, 1000000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

// Local date and time and Unix seconds come from one source.
TEST(WallClock, LocalAndUnixAgree) {
  auto clock = std::make_shared<ManualClock>(0, 3600);
  WallClock::SetSource(clock);
  clock->SetLocal(2022, 12, 19, 8, 30, 5);
  LocalDateTime t = WallClock::Now();
  EXPECT_EQ(t.ToString(), "2022-12-19 08:30:05");
  EXPECT_EQ(t.dayOfWeek, 1);  // a Monday
  EXPECT_EQ(WallClock::UnixSeconds(), WallClock::ToUnix(2022, 12, 19, 7, 30, 5));
  clock->Advance(16 * 3600 + 30 * 60);
  t = WallClock::Now();
  EXPECT_EQ(t.ToString(), "2022-12-20 01:00:05");
  EXPECT_EQ(WallClock::FromUnix(WallClock::ToUnix(2024, 2, 29, 23, 59, 59)).ToString(), "2024-02-29 23:59:59");
  EXPECT_EQ(WallClock::FromUnix(WallClock::ToUnix(2024, 12, 31)).dayOfYear, 366);
  WallClock::SetSource(nullptr);
}

namespace {
ProcessStatic<int> g_openCount{0};
}

// A restart is a new process on the same store: registered statics go back to their first value.
TEST(Harness, RestartResetsStaticsAndKeepsTheStore) {
  engine::testing::Harness h;
  g_openCount = 5;
  Prefs::SetInt("GameData_current_coin", 120);
  h.Restart();
  EXPECT_EQ(g_openCount.get(), 0);
  EXPECT_EQ(Prefs::GetInt("GameData_current_coin", 0), 120);
  EXPECT_EQ(h.Prefs().GetInt("GameData_current_coin", 0), 120);
}

// The stepped clock: Advance runs whole frames of 1/60 s.
TEST(Harness, AdvanceStepsWholeFrames) {
  engine::testing::Harness h;
  long f = Time::frameCount();
  h.Advance(1.0);
  EXPECT_EQ(Time::frameCount() - f, 60);
  EXPECT_NEAR(Time::time(), 1.0, 1e-9);
}
