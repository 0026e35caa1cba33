#include "GameManager/ExitTimeStamp.h"

#include "Utilities/TextNumber.h"

ExitTimeStamp ExitTimeStamp::Now() { return FromLocal(engine::WallClock::Now()); }

ExitTimeStamp ExitTimeStamp::FromLocal(const engine::LocalDateTime& time) { return {time.month, SecondsOf(time)}; }

int ExitTimeStamp::SecondsOf(const engine::LocalDateTime& time) {
  return time.day * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}

std::string ExitTimeStamp::ToString() const { return std::to_string(month) + "-" + std::to_string(seconds); }

std::optional<ExitTimeStamp> ExitTimeStamp::Parse(std::string_view text) {
  size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(dash + 1);
  std::string_view second = rest.substr(0, rest.find('-'));
  ExitTimeStamp stamp;
  if (!TextNumber::TryParseInt(text.substr(0, dash), stamp.month) || !TextNumber::TryParseInt(second, stamp.seconds))
    return std::nullopt;
  return stamp;
}
