/*
 * Turns a moment into the saved exit text and back. Now reads the clock once and derives both the
 * local parts and the epoch from that reading, so they describe one instant. FromLocal and
 * SecondsOf supply the local parts, and Parse accepts what ToString writes.
 */
#include "GameManager/ExitTimeStamp.h"

#include "Utilities/TextNumber.h"

ExitTimeStamp ExitTimeStamp::Now() {
  const int64_t unix = engine::WallClock::UnixSeconds();
  engine::ClockSource* source = engine::WallClock::Source();
  // Without a clock source the offset is 0, so the local parts come out in UTC.
  const int offset = source ? source->UtcOffsetSeconds(unix) : 0;
  ExitTimeStamp stamp = FromLocal(engine::WallClock::FromUnix(unix, offset));
  stamp.unixSeconds = unix;
  return stamp;
}

ExitTimeStamp ExitTimeStamp::FromLocal(const engine::LocalDateTime& time) { return {time.month, SecondsOf(time), {}}; }

int ExitTimeStamp::SecondsOf(const engine::LocalDateTime& time) {
  return time.day * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}

std::string ExitTimeStamp::ToString() const {
  std::string text = std::to_string(month) + "-" + std::to_string(seconds);
  if (unixSeconds) text += "-" + std::to_string(*unixSeconds);
  return text;
}

std::optional<ExitTimeStamp> ExitTimeStamp::Parse(std::string_view text) {
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(dash + 1);
  const size_t dash2 = rest.find('-');
  ExitTimeStamp stamp;
  // With no second dash, dash2 is npos and substr takes the whole remainder as the seconds.
  if (!TextNumber::TryParseInt(text.substr(0, dash), stamp.month) ||
      !TextNumber::TryParseInt(rest.substr(0, dash2), stamp.seconds))
    return std::nullopt;
  if (dash2 != std::string_view::npos) {
    const std::string_view third = rest.substr(dash2 + 1);
    int64_t unix = 0;
    if (TextNumber::TryParseInt64(third.substr(0, third.find('-')), unix) && unix >= 0) stamp.unixSeconds = unix;
  }
  return stamp;
}
