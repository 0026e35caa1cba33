/*
 * Reads the machine's wall clock and zone rules, and hands out this clock as the default for
 * platforms that don't override the factory.
 */
#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ctime>

#include "engine/platform/Platform.h"

namespace engine {

int64_t SystemClock::UnixMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // East of Greenwich is positive and daylight saving at that instant counts: UTC+2 gives 7200.
  return static_cast<int>(local.tm_gmtoff);
}

std::shared_ptr<ClockSource> Platform::SystemClock() const { return std::make_shared<engine::SystemClock>(); }

}  // namespace engine
