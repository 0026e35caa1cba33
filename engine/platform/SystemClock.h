#pragma once
// The machine's clock and time zone.

#include "engine/time/WallClock.h"

namespace engine {

class SystemClock : public ClockSource {
 public:
  int64_t UnixMillis() override;
  int UtcOffsetSeconds(int64_t unixSeconds) override;
};

}  // namespace engine
