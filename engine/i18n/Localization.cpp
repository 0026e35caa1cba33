/*
 * Answers lookups from one shared Terms state, which Loaded() fills from the terms resource on
 * first use. LoadCsv parses text into rows, matches the header to the known languages and merges
 * the texts in, so several texts can be layered. SetLanguage moves the current index, then has the
 * labels fetch their texts again through Get. Texts are stored by language index, so languages may
 * grow but must not be reordered.
 */
#include "engine/i18n/Localization.h"

#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/World.h"
#include "engine/i18n/UILocalize.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// current and the positions in a term's vector are indexes into languages. That vector is shorter
// than languages when a later text added a language, so check an index against its size.
struct Terms {
  bool loaded = false;
  std::vector<std::string> languages;
  std::map<std::string, std::vector<std::string>, std::less<>> texts;  // term -> text per language
  int current = 0;
  std::set<std::string, std::less<>> warned;
};

ProcessStatic<Terms>& State() {
  static ProcessStatic<Terms> s;
  return s;
}

// Rows of cells; quoted cells may hold commas, doubled quotes and line breaks. A quote that is
// never closed would swallow the rest of the file: the row it opens in is dropped and reported
// with its line, and every row before it is kept.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, std::string_view source) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  // any tells an empty cell from a blank line: a line holding just "" gives a row with one empty
  // cell, a blank line gives no row.
  bool quoted = false, any = false;
  size_t line = 1, quoteLine = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // CRLF counts as one line: the CR is passed over here, and the LF is counted on the next turn
    // in quotes, or by the branch below that skips it.
    if (c == '\n' || (c == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) ++line;
    if (quoted) {
      if (c == '"') {
        // Two quotes inside a quoted cell stand for one: "a ""b""" becomes a "b".
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cell += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      quoteLine = line;
      any = true;
    } else if (c == ',') {
      row.push_back(cell);
      cell.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
        ++line;
      }
      if (any || !cell.empty()) {
        row.push_back(cell);
        rows.push_back(row);
      }
      row.clear();
      cell.clear();
      any = false;
    } else {
      cell += c;
      any = true;
    }
  }
  if (quoted) {
    Log::Error(Cat("[i18n] ", source, ", line ", quoteLine,
                   ": a quote is opened and never closed; the terms from this line on are not loaded"));
    return rows;
  }
  if (any || !cell.empty()) {
    row.push_back(cell);
    rows.push_back(row);
  }
  return rows;
}

std::string Trim(std::string s) {
  size_t a = s.find_first_not_of(" \t");
  size_t b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

Terms& Loaded() {
  Terms& t = State().get();
  if (!t.loaded) {
    // Set before the read, so a missing resource is warned about once and not tried again until
    // Reset().
    t.loaded = true;
    if (auto text = Resources::LoadText(Localization::kTermsResource))
      Localization::LoadCsv(*text, Localization::kTermsResource);
    else
      Log::Warning(Cat("[i18n] no terms resource \"", Localization::kTermsResource, "\""));
  }
  return t;
}

void RefreshLabels() {
  if (!World::Current()) return;
  for (UILocalize* l : Object::FindObjectsOfType<UILocalize>()) l->OnLocalize();
}

}  // namespace

bool Localization::LoadCsv(std::string_view csv, std::string_view source) {
  Terms& t = State().get();
  // Text given before the first lookup counts as loading too, so Loaded() will not read the
  // resource afterwards.
  t.loaded = true;
  auto rows = ParseCsv(csv, source);
  if (rows.empty() || rows[0].size() < 2) {
    Log::Warning(Cat("[i18n] ", source, ": no header row with a language"));
    return false;
  }
  // Languages by name: a later file may list them in another order or add one.
  std::vector<int> column;
  // column[c - 1] is the language index of file column c. With English and Deutsch known, a header
  // "Key,Deutsch,French" gives {1, 2} and French joins the list.
  for (size_t c = 1; c < rows[0].size(); ++c) {
    std::string name = Trim(rows[0][c]);
    int index = -1;
    for (size_t k = 0; k < t.languages.size(); ++k)
      if (t.languages[k] == name) index = static_cast<int>(k);
    if (index < 0) {
      index = static_cast<int>(t.languages.size());
      t.languages.push_back(name);
    }
    column.push_back(index);
  }
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (row.empty() || Trim(row[0]).empty()) continue;
    auto& texts = t.texts[Trim(row[0])];
    // Keeps texts from earlier loads and adds empty ones for new languages. A cell the row leaves
    // out changes nothing, while an empty cell clears the text.
    texts.resize(t.languages.size());
    for (size_t c = 1; c < row.size() && c - 1 < column.size(); ++c) texts[column[c - 1]] = row[c];
  }
  return true;
}

void Localization::Reset() { State().get() = Terms(); }

bool Localization::Has(const std::string& term) { return Loaded().texts.count(term) > 0; }

std::string Localization::Get(const std::string& term) {
  Terms& t = Loaded();
  auto it = t.texts.find(term);
  if (it == t.texts.end()) {
    if (t.warned.insert(term).second) Log::Warning(Cat("[i18n] missing term \"", term, "\""));
    return term;
  }
  const auto& texts = it->second;
  // An empty or absent text counts as untranslated; the fallback is the first non-empty text in
  // language order, or an empty string when there is none.
  if (t.current < static_cast<int>(texts.size()) && !texts[t.current].empty()) return texts[t.current];
  for (const auto& s : texts)
    if (!s.empty()) return s;
  return std::string();
}

std::string Localization::language() {
  Terms& t = Loaded();
  return t.current < static_cast<int>(t.languages.size()) ? t.languages[t.current] : std::string();
}

std::vector<std::string> Localization::Languages() { return Loaded().languages; }

bool Localization::SetLanguage(const std::string& language) {
  Terms& t = Loaded();
  for (size_t k = 0; k < t.languages.size(); ++k) {
    if (t.languages[k] == language) {
      // Must come before the refresh, since the labels read through Get with this index.
      t.current = static_cast<int>(k);
      RefreshLabels();
      return true;
    }
  }
  Log::Warning(Cat("[i18n] unknown language \"", language, "\""));
  return false;
}

}  // namespace engine
