#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "GameManager/ExitTimeStamp.h"
#include "GameManager/GameSaveManager.h"
#include "game/GameFixture.h"

namespace {
class ExitTimeStampTest : public gametest::GameTest {};
}  // namespace

// The stamp is the local month, "-", and day*86400 + hour*3600 + minute*60 + second, then "-" and
// the epoch seconds of the same moment, all from the clock the platform (here the test)
// provides, without leading zeros; a reader of the first two parts reads the same month and count.
TEST_F(ExitTimeStampTest, MadeFromTheLocalClock) {
  struct Case {
    int month, day, hour, minute, second;
    const char* text;
  };
  const Case cases[] = {
      {5, 3, 10, 15, 30, "5-296130"},
      {1, 1, 0, 0, 0, "1-86400"},
      {12, 31, 23, 59, 59, "12-2764799"},
      {2, 9, 7, 5, 3, "2-803103"},
  };
  for (int offset : {0, 3 * 3600, -5 * 3600}) {
    h().Clock().SetUtcOffset(offset);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at UTC offset " + std::to_string(offset));
      h().Clock().SetLocal(2026, c.month, c.day, c.hour, c.minute, c.second);
      const int64_t unix = engine::WallClock::ToUnix(2026, c.month, c.day, c.hour, c.minute, c.second) - offset;
      const ExitTimeStamp now = ExitTimeStamp::Now();
      const std::string text = now.ToString();
      EXPECT_EQ(text, std::string(c.text) + "-" + std::to_string(unix));
      EXPECT_EQ(ExitTimeStamp::FromLocal(engine::WallClock::Now()).ToString(), c.text) << "two parts without the epoch";
      const std::optional<ExitTimeStamp> back = ExitTimeStamp::Parse(text);
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(back->month, c.month);
      EXPECT_EQ(back->seconds, ExitTimeStamp::SecondsOf(engine::WallClock::Now()));
      EXPECT_EQ(back->unixSeconds, std::optional<int64_t>(unix));
    }
  }
}

// Two-part stamps (as written before the epoch part) still read, without an epoch; a damaged or
// negative third part is left out and the first two still read; parts after the third are
// ignored.
TEST_F(ExitTimeStampTest, ThirdPartIsOptional) {
  struct Case {
    const char* text;
    int month, seconds;
    std::optional<int64_t> unix;
  };
  const Case cases[] = {
      {"3-296130", 3, 296130, std::nullopt},
      {"3-296130-1798761600", 3, 296130, 1798761600},
      {"3-296130-0", 3, 296130, 0},
      {"3-296130-", 3, 296130, std::nullopt},
      {"3-296130-x", 3, 296130, std::nullopt},
      {"3-296130--5", 3, 296130, std::nullopt},
      {"3-296130-99999999999", 3, 296130, 99999999999},
      {"3-296130-1798761600-7", 3, 296130, 1798761600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ExitTimeStamp> stamp = ExitTimeStamp::Parse(c.text);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->month, c.month);
    EXPECT_EQ(stamp->seconds, c.seconds);
    EXPECT_EQ(stamp->unixSeconds, c.unix);
  }
  EXPECT_EQ((ExitTimeStamp{3, 296130, 1798761600}).ToString(), "3-296130-1798761600");
  EXPECT_EQ((ExitTimeStamp{3, 296130, std::nullopt}).ToString(), "3-296130");
}

// The saved stamp round-trips through the store; the unwritten key and damaged texts parse as
// nothing.
TEST_F(ExitTimeStampTest, SavedAndParsed) {
  GameSaveManager* m = GameSaveManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(ExitTimeStamp::Parse(m->getExitTime()).has_value()) << "the unwritten key reads \" \"";
  h().Clock().SetLocal(2025, 3, 3, 10, 15, 30);
  m->SaveExitTime(ExitTimeStamp::Now().ToString());
  EXPECT_EQ(m->getExitTime(), "3-296130-" + std::to_string(engine::WallClock::UnixSeconds()));
  for (const char* bad : {"", " ", "3", "3-", "-296130", "x-1", "3-1.5", "3--5"})
    EXPECT_FALSE(ExitTimeStamp::Parse(bad).has_value()) << '"' << bad << '"';
}
