/*
 * Parses a whole text as one number, using std::from_chars so that the locale has no effect.
 * Prepare trims the text and drops a plus sign, and ParseWhole serves both integer widths. The
 * output is written only on success, so a failed parse leaves the caller's value alone.
 */
#include "Utilities/TextNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Trims and takes one optional "+": std::from_chars accepts a "-" but never a "+".
bool Prepare(std::string_view& text) {
  text = TextNumber::Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Otherwise "+-5" would lose its plus and parse as -5.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
  }
  return !text.empty();
}

template <class Int>
bool ParseWhole(std::string_view text, Int& value) {
  if (!Prepare(text)) return false;
  Int v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v, 10);
  // ec catches values out of range, such as 3000000000 for a 32-bit int; ptr catches leftovers, as
  // in "12a".
  if (ec != std::errc() || ptr != end) return false;
  value = v;
  return true;
}

}  // namespace

std::string_view TextNumber::Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool TextNumber::TryParseInt(std::string_view text, int& value) { return ParseWhole(text, value); }

bool TextNumber::TryParseInt64(std::string_view text, int64_t& value) { return ParseWhole(text, value); }

bool TextNumber::TryParseFloat(std::string_view text, float& value) {
  if (!Prepare(text)) return false;
  float v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v, std::chars_format::general);
  // std::from_chars also accepts "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return false;
  value = v;
  return true;
}
