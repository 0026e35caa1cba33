#pragma once
// The moment the player last left a room, as saved text: the local month (1..12), "-", and
// day * 86400 + hour * 3600 + minute * 60 + second by the local clock, both without leading zeros
// ("12-296130" for the 3rd at 10:15:30). The year is not part of those two.
//
// A stamp may carry a third part, "-" and the seconds since the Unix epoch (UTC) of the same
// moment ("12-296130-1796292930"): with it the time away can be told exactly, across a month's
// end or a year. Readers that know only the first two parts still read such a stamp, and a
// two-part stamp written before the third part existed still reads, without the epoch.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/WallClock.h"

struct ExitTimeStamp {
  int month = 1;
  int seconds = 0;
  // Seconds since the Unix epoch, when the stamp has its third part.
  std::optional<int64_t> unixSeconds;

  // All three parts from one reading of the clock (the platform's, or the one a test installed).
  static ExitTimeStamp Now();
  // The first two parts only.
  static ExitTimeStamp FromLocal(const engine::LocalDateTime& time);
  // The count of seconds of a local time, as the stamp forms it.
  static int SecondsOf(const engine::LocalDateTime& time);

  // Two parts, or three when unixSeconds is set.
  std::string ToString() const;
  // The first two "-"-separated parts as whole numbers, and the third as the epoch seconds when
  // it is a whole number of seconds at or after the epoch; later parts are ignored. Nothing for
  // fewer than two parts (the unwritten key reads " ") or first two parts that are not whole
  // numbers. A third part that does not read leaves unixSeconds empty.
  static std::optional<ExitTimeStamp> Parse(std::string_view text);
};
