#pragma once
// The moment the player last left a room, by the device's local clock, as saved text:
// the month (1..12), "-", and day * 86400 + hour * 3600 + minute * 60 + second, both without
// leading zeros ("12-296130" for the 3rd at 10:15:30). The year is not part of it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/WallClock.h"

struct ExitTimeStamp {
  int month = 1;
  int seconds = 0;

  // From the local clock now (the platform's clock, or the one a test installed).
  static ExitTimeStamp Now();
  static ExitTimeStamp FromLocal(const engine::LocalDateTime& time);
  // The count of seconds of a local time, as the stamp forms it.
  static int SecondsOf(const engine::LocalDateTime& time);

  std::string ToString() const;
  // The first two "-"-separated parts as whole numbers; later parts are ignored. Nothing for
  // fewer than two parts (the unwritten key reads " ") or parts that are not whole numbers.
  static std::optional<ExitTimeStamp> Parse(std::string_view text);
};
