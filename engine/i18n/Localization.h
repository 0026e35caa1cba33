#pragma once
// Interface texts by term, in the player's language. The terms are content: a CSV text
// resource ("i18n/terms", that is content/i18n/terms.csv) whose header row is "Key" and one
// column per language ("Key,English,Deutsch"), then one row per term. Quoted cells may hold
// commas, quotes ("") and line breaks.
// - The language is the first column's (English) until the game sets another.
// - A term without a text in the current language falls back to the first language's text.
// - A missing term shows its key, and logs a warning the first time it is asked for.
// The terms are read on first use and kept until a restart of the process (or Reset()).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
 public:
  static constexpr const char* kTermsResource = "i18n/terms";

  static std::string Get(const std::string& term);
  static bool Has(const std::string& term);

  static std::string language();
  // Switches the language and refreshes every localised label; an unknown language is refused
  // with a warning.
  static bool SetLanguage(const std::string& language);
  static std::vector<std::string> Languages();

  // Adds terms from CSV text (a term given again replaces the earlier text); false with a
  // warning when the text has no usable header.
  static bool LoadCsv(std::string_view csv, std::string_view source = "terms");
  // Forgets the loaded terms and the warnings given; the next lookup reads the resource again.
  static void Reset();
};

}  // namespace engine
