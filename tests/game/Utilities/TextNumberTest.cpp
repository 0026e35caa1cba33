/*
 * Checks that TextNumber's int and float parsing ignores the process locale. One test swaps in a
 * comma-decimal locale through a scope guard, then runs a table of texts through both parsers,
 * comparing the result and the output value with what the table expects.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>

#include "Utilities/TextNumber.h"

namespace {

// A locale that writes decimals with a comma, as many phones are set.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits, so a locale-aware reader could take "1.000" as one thousand; the table
  // expects 1.0.
  std::string do_grouping() const override { return "\3"; }
};

class CommaLocale {
 public:
  // The new locale owns the facet and deletes it. global() returns the previous locale, which is
  // kept for the destructor.
  CommaLocale() : saved_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {
    // Also the C library's numbers, where such a locale is installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      // setlocale returns null and changes nothing when a name is not installed, so the first
      // available one wins; with none, only the C++ side uses commas.
      if (std::setlocale(LC_NUMERIC, name)) break;
    }
  }
  ~CommaLocale() {
    std::locale::global(saved_);
    std::setlocale(LC_NUMERIC, "C");
  }

 private:
  std::locale saved_;
};

}  // namespace

// Numbers read the same in every locale: blanks trimmed, one sign, "." as the decimal point,
// nothing after the number.
TEST(TextNumber, ParsesTheSameUnderACommaLocale) {
  CommaLocale comma;
  struct Case {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  };
  const Case cases[] = {
      {"7", 7, 7.0f},
      {"  42\t", 42, 42.0f},
      {"\t2\r", 2, 2.0f},
      {"+3", 3, 3.0f},
      {"-4", -4, -4.0f},
      {" -0 ", 0, -0.0f},
      {"0.25", std::nullopt, 0.25f},
      {" +0.5 ", std::nullopt, 0.5f},
      {"-1.75", std::nullopt, -1.75f},
      {".5", std::nullopt, 0.5f},
      {"1e2", std::nullopt, 100.0f},
      {"0,25", std::nullopt, std::nullopt},
      {"1.000", std::nullopt, 1.0f},
      {"+-1", std::nullopt, std::nullopt},
      {"-+1", std::nullopt, std::nullopt},
      {"--1", std::nullopt, std::nullopt},
      {"++1", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {"3x", std::nullopt, std::nullopt},
      {"3 4", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0f},
      {"2147483647", 2147483647, 2147483647.0f},
      {"-2147483648", -2147483647 - 1, -2147483648.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    // No case parses to 12345, so a write on failure would show, as with "99999999999", which
    // overflows int but is a valid float.
    int i = 12345;
    EXPECT_EQ(TextNumber::TryParseInt(c.text, i), c.asInt.has_value());
    EXPECT_EQ(i, c.asInt.value_or(12345)) << "a failed parse leaves the value alone";
    float f = 12345.0f;
    EXPECT_EQ(TextNumber::TryParseFloat(c.text, f), c.asFloat.has_value());
    // This comparison treats -0.0 and 0.0 as equal, so the " -0 " case does not check the sign.
    EXPECT_FLOAT_EQ(f, c.asFloat.value_or(12345.0f));
  }
}
