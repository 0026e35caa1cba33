#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameManager/ExitTimeStamp.h"
#include "GameManager/GameSaveManager.h"
#include "game/GameFixture.h"

namespace {
class ExitTimeStampTest : public gametest::GameTest {};
}  // namespace

// The stamp is the local month, "-", and day*86400 + hour*3600 + minute*60 + second, from the
// clock the platform (here the test) provides, without leading zeros.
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
  for (const Case& c : cases) {
    h().Clock().SetLocal(2026, c.month, c.day, c.hour, c.minute, c.second);
    const std::string text = ExitTimeStamp::Now().ToString();
    EXPECT_EQ(text, c.text);
    // Whatever a later version appends, the first two parts stay these.
    const std::optional<ExitTimeStamp> back = ExitTimeStamp::Parse(text + "-1798761600");
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(back->month, c.month);
    EXPECT_EQ(back->seconds, ExitTimeStamp::SecondsOf(engine::WallClock::Now()));
  }
}

// The saved stamp round-trips through the store; the unwritten key and damaged texts parse as
// nothing.
TEST_F(ExitTimeStampTest, SavedAndParsed) {
  GameSaveManager* m = GameSaveManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(ExitTimeStamp::Parse(m->getExitTime()).has_value()) << "the unwritten key reads \" \"";
  h().Clock().SetLocal(2025, 3, 3, 10, 15, 30);
  m->SaveExitTime(ExitTimeStamp::Now().ToString());
  EXPECT_EQ(m->getExitTime(), "3-296130");
  for (const char* bad : {"", " ", "3", "3-", "-296130", "x-1", "3-1.5", "3--5"})
    EXPECT_FALSE(ExitTimeStamp::Parse(bad).has_value()) << '"' << bad << '"';
}
