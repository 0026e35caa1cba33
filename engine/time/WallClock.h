#pragma once
// The device clock: local date and time of day and seconds since the Unix epoch (UTC), from one
// source. The platform installs the system clock; tests install a ManualClock and move it apart
// from game time.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 4;  // 0 = Sunday
  int dayOfYear = 1;  // 1..366
  std::string ToString() const;  // "2026-12-27 13:05:09"
};

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual int64_t UnixMillis() = 0;
  // Offset of local time from UTC at that moment, in seconds.
  virtual int UtcOffsetSeconds(int64_t unixSeconds) = 0;
};

class WallClock {
 public:
  static LocalDateTime Now();
  static LocalDateTime UtcNow();
  static int64_t UnixSeconds();
  static int64_t UnixMillis();
  static void SetSource(std::shared_ptr<ClockSource> source);
  static ClockSource* Source();
  // Calendar helpers, exposed for tests and for the game's date arithmetic.
  static LocalDateTime FromUnix(int64_t unixSeconds, int offsetSeconds = 0, int millis = 0);
  static int64_t ToUnix(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

// A clock that stands still until told: set it to a local date and time, advance it by seconds.
class ManualClock : public ClockSource {
 public:
  explicit ManualClock(int64_t unixSeconds = 1798761600, int utcOffsetSeconds = 0)
      : millis_(unixSeconds * 1000), offset_(utcOffsetSeconds) {}
  void SetLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  void SetUnixSeconds(int64_t s) { millis_ = s * 1000; }
  void Advance(double seconds) { millis_ += static_cast<int64_t>(seconds * 1000.0); }
  void SetUtcOffset(int seconds) { offset_ = seconds; }
  int64_t UnixMillis() override { return millis_; }
  int UtcOffsetSeconds(int64_t) override { return offset_; }

 private:
  int64_t millis_;
  int offset_;
};

}  // namespace engine
