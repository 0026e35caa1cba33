/*
 * Converts between Unix seconds and calendar dates, and reads the present moment from one
 * installed ClockSource. Milliseconds are split into seconds, then FromUnix splits those into a
 * day number and a time of day. The source is shared state guarded by g_mutex; with none installed
 * the time reads as 0, the epoch.
 */
#include "engine/time/WallClock.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex g_mutex;
std::shared_ptr<ClockSource> g_source;

// Days since 1970-01-01 for a civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day comes last and the day-of-year formula needs no
  // leap test. For 1970-01-01, y = 1969, era = 4, yoe = 369, doy = 306 and doe = 135080, and 4 *
  // 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp is 0 for March; 10 and 11 are January and February, for which the next line adds a year.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// Rounds down where C++ division truncates: -1 ms becomes second -1 with 999 ms left, not second 0
// with -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string LocalDateTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

LocalDateTime WallClock::FromUnix(int64_t unixSeconds, int offsetSeconds, int millis) {
  int64_t local = unixSeconds + offsetSeconds;
  int64_t days = FloorDiv(local, 86400);
  int64_t secs = local - days * 86400;
  LocalDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs % 3600 / 60);
  t.second = static_cast<int>(secs % 60);
  t.millisecond = millis;
  // days % 7 can be as low as -6, so 11 (7 + 4) keeps the sum positive: day 0 gives 4, day -1
  // gives 3.
  t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  t.dayOfYear = static_cast<int>(days - DaysFromCivil(t.year, 1, 1) + 1);
  return t;
}

int64_t WallClock::ToUnix(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
         minute * 60 + second;
}

void WallClock::SetSource(std::shared_ptr<ClockSource> source) {
  std::lock_guard lock(g_mutex);
  g_source = std::move(source);
}

ClockSource* WallClock::Source() {
  std::lock_guard lock(g_mutex);
  return g_source.get();
}

int64_t WallClock::UnixMillis() {
  std::shared_ptr<ClockSource> s;
  {
    std::lock_guard lock(g_mutex);
    // The copy keeps the source alive during the call below, even if SetSource replaces it
    // meanwhile.
    s = g_source;
  }
  return s ? s->UnixMillis() : 0;
}

int64_t WallClock::UnixSeconds() { return FloorDiv(UnixMillis(), 1000); }

LocalDateTime WallClock::Now() {
  std::shared_ptr<ClockSource> s;
  {
    std::lock_guard lock(g_mutex);
    s = g_source;
  }
  int64_t ms = s ? s->UnixMillis() : 0;
  int64_t sec = FloorDiv(ms, 1000);
  return FromUnix(sec, s ? s->UtcOffsetSeconds(sec) : 0, static_cast<int>(ms - sec * 1000));
}

LocalDateTime WallClock::UtcNow() {
  int64_t ms = UnixMillis();
  int64_t sec = FloorDiv(ms, 1000);
  return FromUnix(sec, 0, static_cast<int>(ms - sec * 1000));
}

void ManualClock::SetLocal(int year, int month, int day, int hour, int minute, int second) {
  // The input is local, so the offset comes off: 13:00 at offset 3600 is stored as 12:00 UTC.
  millis_ = (WallClock::ToUnix(year, month, day, hour, minute, second) - offset_) * 1000;
}

}  // namespace engine
