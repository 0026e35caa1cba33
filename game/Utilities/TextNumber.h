#pragma once
// Numbers read from tables and saved texts, the same on every device: blanks around the number
// are allowed, one leading sign ("+" or "-"), "." as the decimal point whatever the locale.
// Nothing else may follow the number.

#include <cstdint>
#include <string_view>

class TextNumber {
 public:
  static bool TryParseInt(std::string_view text, int& value);
  static bool TryParseInt64(std::string_view text, int64_t& value);
  // Finite numbers only: "inf" and "nan" are refused.
  static bool TryParseFloat(std::string_view text, float& value);
  // The text without blanks (space, tab, line ends) at either end.
  static std::string_view Trim(std::string_view text);
};
