#pragma once
// What must hold for any text the game reads back from its tables and its saved store, however
// damaged: each check feeds one text to the game's own reader and returns what went wrong, or
// an empty string. The fuzz targets beside this file call them with generated texts; the game
// tests call them with the texts of tests/fuzz/corpus (the seeds, and every input that once
// failed).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameController/PetStatusController.h"
#include "GameManager/ExitTimeStamp.h"
#include "GameManager/FoodId.h"
#include "GameManager/GameSaveManager.h"
#include "Utilities/GamedataValue.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace fuzzchecks {

using engine::Cat;

// The first bytes of an input choose the reader's arguments; the rest is the text.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}
  explicit Input(std::string_view text) : bytes_(text) {}
  uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const uint8_t b = static_cast<uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return b;
  }
  std::string Rest() const { return std::string(bytes_); }

 private:
  std::string_view bytes_;
};

// A data table: the split keeps every line, and every column read has one entry per data row;
// a grouped read has exactly the groups and items its counts ask for.
inline std::string CheckTable(Input in) {
  std::vector<int> kinds(in.Byte() % 6);
  for (int& k : kinds) k = in.Byte() % 12;
  const std::string text = in.Rest();
  const GamedataValue::Table table = GamedataValue::SplitTable("fuzz_table", text);
  // A byte order mark alone is no text.
  const bool blank = text.empty() || text == "\xEF\xBB\xBF";
  if (table.rows.empty() && !blank) return "a text with characters split into no rows";
  const size_t dataRows = table.rows.empty() ? 0 : table.rows.size() - 1;
  std::vector<std::string> names{"price", "name", ""};
  if (!table.rows.empty())
    for (const std::string& cell : table.rows[0]) names.push_back(cell);
  for (const std::string& name : names) {
    if (GamedataValue::readTxtContentInt(table, name).size() != dataRows ||
        GamedataValue::readTxtContentString(table, name).size() != dataRows ||
        GamedataValue::readTxtContentFloat(table, name).size() != dataRows)
      return Cat("column \"", name, "\" does not have one entry per data row");
    for (float f : GamedataValue::readTxtContentFloat(table, name))
      if (!std::isfinite(f)) return Cat("column \"", name, "\" read a number that is not finite");
    const auto ints = GamedataValue::readTxtContentInt2List(table, name, kinds);
    const auto texts = GamedataValue::readTxtContentString2List(table, name, kinds);
    const auto floats = GamedataValue::readTxtContentFloat2List(table, name, kinds);
    if (ints.size() != kinds.size() || texts.size() != kinds.size() || floats.size() != kinds.size())
      return Cat("column \"", name, "\" read into the wrong number of groups");
    for (size_t g = 0; g < kinds.size(); ++g)
      if (ints[g].size() != size_t(kinds[g]) || texts[g].size() != size_t(kinds[g]) ||
          floats[g].size() != size_t(kinds[g]))
        return Cat("group ", g, " of column \"", name, "\" has the wrong number of items");
  }
  return {};
}

// The owned-food list: what is kept is only real foods with a count above 0, each food once, in
// the form the game writes; saved and read again it reads the same.
inline std::string CheckOwnedFoods(GameSaveManager& m, Input in) {
  engine::Prefs::SetString("GameData_current_food", in.Rest());
  m.foodCurrent.clear();
  m.InitFood();
  const std::vector<std::string> kept = m.foodCurrent;
  std::vector<std::string> seen;
  for (const std::string& entry : kept) {
    const size_t plus = entry.find('+');
    if (plus == std::string::npos) return Cat("kept \"", entry, "\" without a count");
    const std::optional<FoodId> id = FoodId::Parse(entry.substr(0, plus));
    if (!id || id->ToString() != entry.substr(0, plus) || id->category >= int(m.food_kind_num.size()) ||
        id->item >= m.food_kind_num[size_t(id->category)])
      return Cat("kept \"", entry, "\" with a food that is not in the table");
    for (const std::string& earlier : seen)
      if (earlier == id->ToString()) return Cat("kept food ", earlier, " twice");
    seen.push_back(id->ToString());
    const std::string count = entry.substr(plus + 1);
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos || count[0] == '0')
      return Cat("kept \"", entry, "\" with a count that is not a whole number above 0");
  }
  // Eating one of the first food, then buying it back, leaves the list as it was read.
  if (!kept.empty()) {
    const std::string first = kept[0].substr(0, kept[0].find('+'));
    m.AddCurrentFood(first, -1);
    m.AddCurrentFood(first, 1);
  } else {
    engine::Prefs::SetString("GameData_current_food", "");
  }
  m.foodCurrent.clear();
  m.InitFood();
  std::vector<std::string> again = m.foodCurrent;
  if (!kept.empty()) {
    // An entry eaten away to nothing and bought again moves to the end.
    auto same = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
      return std::is_permutation(a.begin(), a.end(), b.begin(), b.end());
    };
    if (!same(again, kept)) return "the list saved and read again is not the list read";
  }
  return {};
}

// The chosen-item list of a room: one entry per group at least, each inside its group; saved
// and read again it reads the same.
inline std::string CheckChosenItems(Input in) {
  const std::vector<int> kinds{3, 7, 5};
  const std::string key = "GameData_IndoorObjRes";
  engine::Prefs::SetString(key, in.Rest());
  std::vector<int> list{0, 0, 0};
  GameSaveManager::InitStartData(key, list, kinds);
  if (list.size() < kinds.size()) return "fewer entries than groups";
  for (size_t g = 0; g < kinds.size(); ++g)
    if (list[g] < 0 || list[g] >= kinds[g]) return Cat("group ", g, " chose item ", list[g], " outside it");
  GameSaveManager::SaveData(key, list);
  std::vector<int> again{0, 0, 0};
  GameSaveManager::InitStartData(key, again, kinds);
  if (again != list) return "the list saved and read again is not the list read";
  return {};
}

// The bought flags of a room: every group keeps at least its items, its first item is always
// bought; saved and read again they read the same.
inline std::string CheckBoughtFlags(Input in) {
  const std::vector<int> kinds{3, 1, 2, 3};
  const std::string key = "GameData_BedObjIsBuy";
  auto starting = [&] {
    std::vector<std::vector<bool>> flags;
    for (int k : kinds) {
      flags.emplace_back(size_t(k), false);
      flags.back()[0] = true;
    }
    return flags;
  };
  engine::Prefs::SetString(key, in.Rest());
  std::vector<std::vector<bool>> flags = starting();
  GameSaveManager::InitBuyStartData(key, flags);
  if (flags.size() != kinds.size()) return "the number of groups changed";
  for (size_t g = 0; g < kinds.size(); ++g) {
    if (flags[g].size() < size_t(kinds[g])) return Cat("group ", g, " lost items");
    if (!flags[g][0]) return Cat("the first item of group ", g, " is not bought");
  }
  GameSaveManager::SaveDataIsBuy(key, flags);
  std::vector<std::vector<bool>> again = starting();
  GameSaveManager::InitBuyStartData(key, again);
  if (again != flags) return "the flags saved and read again are not the flags read";
  return {};
}

// The exit-time stamp: a stamp that reads writes back as a stamp that reads the same, and the
// time away it gives is within 0 and the longest time away, whatever the clock says now.
inline std::string CheckExitTime(Input in) {
  ExitTimeStamp now;
  now.month = 1 + in.Byte() % 12;
  now.seconds = (in.Byte() << 16 | in.Byte() << 8 | in.Byte()) % (32 * 86400);
  if (in.Byte() % 2) now.unixSeconds = int64_t{1'700'000'000} + (in.Byte() << 16 | in.Byte() << 8 | in.Byte());
  const std::string text = in.Rest();
  if (const std::optional<ExitTimeStamp> stamp = ExitTimeStamp::Parse(text)) {
    const std::optional<ExitTimeStamp> again = ExitTimeStamp::Parse(stamp->ToString());
    if (!again || again->month != stamp->month || again->seconds != stamp->seconds ||
        again->unixSeconds != stamp->unixSeconds)
      return Cat("\"", stamp->ToString(), "\" does not read back as the stamp it was written from");
  }
  const int minutes = PetStatusController::SurplusMinutes(text, now);
  if (minutes < 0 || minutes > PetStatusController::MaxSurplusMinutes) return Cat("time away of ", minutes, " minutes");
  return {};
}

}  // namespace fuzzchecks
