/*
 * Loads comma-separated text, cuts it into rows of string cells and reads columns from them as
 * typed lists. readTxt fetches the resource and SplitTable cuts it with FastStringReader. The
 * column readers then go through ReadColumn for flat lists or ReadGroups for grouped ones, and
 * both convert cells with ReadCell. Nothing is kept between calls: the Table carries everything.
 * Flat reads match the header by containment and grouped reads by equality, so one name can pick
 * different columns.
 */
#include "Utilities/GamedataValue.h"

#include <algorithm>
#include <type_traits>

#include "Utilities/FastStringReader.h"
#include "Utilities/TextNumber.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

using engine::Cat;
using engine::Log;

namespace {

using Table = GamedataValue::Table;

// Cell readers by element type; false when the cell does not parse.
bool ParseCell(std::string_view cell, int& out) { return TextNumber::TryParseInt(cell, out); }
bool ParseCell(std::string_view cell, float& out) { return TextNumber::TryParseFloat(cell, out); }
// Takes the cell as it stands, blanks included, and cannot fail, so a text column is logged only
// where a row is too short.
bool ParseCell(std::string_view cell, std::string& out) {
  out = cell;
  return true;
}

std::string HeaderName(const Table& table, size_t column) {
  if (table.rows.empty() || column >= table.rows[0].size()) return {};
  return table.rows[0][column];
}

// The value of one cell, logged and defaulted when the row is short or the cell does not parse.
template <class T>
T ReadCell(const Table& table, size_t row, size_t column) {
  T value{};
  // The row must exist, as only the column is checked here; both callers keep row below
  // rows.size().
  const auto& cells = table.rows[row];
  if (column >= cells.size()) {
    Log::Warning(Cat("[tables] ", table.name, ", line ", row + 1, ": no cell in column ", column + 1, " \"",
                     HeaderName(table, column), "\"; it reads as ", std::is_same_v<T, std::string> ? "empty" : "0"));
    return T{};
  }
  // A cell must parse as a whole: "3.5" in an int column reads as 0, not 3.
  if (!ParseCell(cells[column], value)) {
    Log::Warning(Cat("[tables] ", table.name, ", line ", row + 1, ", column ", column + 1, " \"",
                     HeaderName(table, column), "\": \"", cells[column], "\" is not a number; it reads as 0"));
    return T{};
  }
  return value;
}

// The first header cell contained in the asked name (so "MaxExp" before "Exp" serves both).
size_t ContainedColumn(const Table& table, std::string_view name) {
  // Needs a header row, so ReadColumn returns early for an empty table. An empty header cell is
  // contained in every name and wins over the columns to its right.
  const auto& header = table.rows[0];
  for (size_t i = 0; i < header.size(); ++i)
    if (name.find(header[i]) != std::string_view::npos) return i;
  Log::Warning(Cat("[tables] ", table.name, ": no header cell is contained in \"", name, "\"; reading column 1"));
  return 0;
}

size_t EqualColumn(const Table& table, std::string_view name) {
  const auto& header = table.rows[0];
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  Log::Warning(Cat("[tables] ", table.name, ": no column \"", name, "\"; reading column 1"));
  return 0;
}

template <class T>
std::vector<T> ReadColumn(const Table& table, std::string_view name) {
  std::vector<T> out;
  if (table.rows.empty()) return out;
  const size_t column = ContainedColumn(table, name);
  // The empty table has already returned, so the subtraction cannot wrap; a header alone gives an
  // empty list.
  out.reserve(table.rows.size() - 1);
  for (size_t row = 1; row < table.rows.size(); ++row) out.push_back(ReadCell<T>(table, row, column));
  return out;
}

template <class T>
std::vector<std::vector<T>> ReadGroups(const Table& table, std::string_view name, std::span<const int> kind_num) {
  std::vector<std::vector<T>> out;
  out.reserve(kind_num.size());
  const bool hasHeader = !table.rows.empty();
  const size_t column = hasHeader ? EqualColumn(table, name) : 0;
  // Starts past the header and runs on from group to group: counts 2 and 3 read rows 1 to 2, then
  // rows 3 to 5.
  size_t row = 1;
  size_t needed = 0;
  // A negative count adds nothing, where a bare cast to size_t would make it huge; its group comes
  // out empty.
  for (int k : kind_num) needed += static_cast<size_t>(std::max(k, 0));
  const size_t available = hasHeader ? table.rows.size() - 1 : 0;
  // One warning covers the whole shortage, because rows past the end are filled below without
  // calling ReadCell. With counts 2 and 3 and four data rows, 4 < 5 warns and the fifth item is
  // the default.
  if (hasHeader && available < needed)
    Log::Warning(Cat("[tables] ", table.name, ": ", available, " data rows, the groups need ", needed,
                     "; column \"", name, "\" reads the missing items as ", std::is_same_v<T, std::string> ? "empty" : "0"));
  for (int k : kind_num) {
    std::vector<T> group;
    group.reserve(static_cast<size_t>(std::max(k, 0)));
    for (int i = 0; i < k; ++i, ++row)
      group.push_back(hasHeader && row < table.rows.size() ? ReadCell<T>(table, row, column) : T{});
    out.push_back(std::move(group));
  }
  return out;
}

}  // namespace

std::optional<GamedataValue::Table> GamedataValue::readTxt(std::string_view name) {
  std::optional<std::string> text = engine::Resources::LoadText(name);
  if (!text) {
    Log::Error("[Levels] level data is null!");
    Log::Error(Cat("[tables] the table \"", name, "\" is missing from the content"));
    return std::nullopt;
  }
  Table table = SplitTable(std::string(name), std::move(*text));
  // An empty resource still gives a table, unlike a missing one. From it the flat readers return
  // empty lists and the grouped ones return full groups of defaults.
  if (table.rows.empty()) Log::Warning(Cat("[tables] the table \"", name, "\" is empty"));
  return table;
}

GamedataValue::Table GamedataValue::SplitTable(std::string name, std::string text) {
  Table table{std::move(name), {}};
  // A byte order mark from an editor would otherwise stick to the first header cell.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  FastStringReader reader(std::move(text));
  while (std::optional<std::string> line = reader.ReadLine()) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
      size_t comma = line->find(',', start);
      // The text after the last comma is always a cell, even when empty: "a,,b" gives three cells
      // and "a," gives two. In the second case start equals the line's length, which substr
      // accepts.
      if (comma == std::string::npos) {
        cells.push_back(line->substr(start));
        break;
      }
      cells.push_back(line->substr(start, comma - start));
      start = comma + 1;
    }
    table.rows.push_back(std::move(cells));
  }
  reader.Close();
  return table;
}

std::vector<int> GamedataValue::readTxtContentInt(const Table& table, std::string_view name) {
  return ReadColumn<int>(table, name);
}
std::vector<std::string> GamedataValue::readTxtContentString(const Table& table, std::string_view name) {
  return ReadColumn<std::string>(table, name);
}
std::vector<float> GamedataValue::readTxtContentFloat(const Table& table, std::string_view name) {
  return ReadColumn<float>(table, name);
}

std::vector<std::vector<int>> GamedataValue::readTxtContentInt2List(const Table& table, std::string_view name,
                                                                    std::span<const int> kind_num) {
  return ReadGroups<int>(table, name, kind_num);
}
std::vector<std::vector<std::string>> GamedataValue::readTxtContentString2List(const Table& table,
                                                                               std::string_view name,
                                                                               std::span<const int> kind_num) {
  return ReadGroups<std::string>(table, name, kind_num);
}
std::vector<std::vector<float>> GamedataValue::readTxtContentFloat2List(const Table& table, std::string_view name,
                                                                        std::span<const int> kind_num) {
  return ReadGroups<float>(table, name, kind_num);
}
