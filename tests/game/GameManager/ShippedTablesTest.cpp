#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameManager/GameSaveManager.h"
#include "Utilities/GamedataValue.h"
#include "Utilities/TextNumber.h"
#include "game/GameFixture.h"

using engine::LogLevel;
using Header = std::vector<std::string>;

namespace {

class ShippedTablesTest : public gametest::GameTest {
 protected:
  // The shipped table: present, rectangular, no blank line.
  GamedataValue::Table Load(const std::string& name, const Header& header) {
    std::optional<GamedataValue::Table> table = GamedataValue::readTxt(name);
    EXPECT_TRUE(table.has_value()) << name;
    if (!table) return {};
    EXPECT_FALSE(table->rows.empty()) << name;
    if (table->rows.empty()) return *table;
    EXPECT_EQ(table->rows[0], header) << name;
    for (size_t r = 1; r < table->rows.size(); ++r)
      EXPECT_EQ(table->rows[r].size(), header.size()) << name << " line " << r + 1;
    return *table;
  }
  static int Int(const std::string& cell) {
    int v = -1;
    EXPECT_TRUE(TextNumber::TryParseInt(cell, v)) << cell;
    return v;
  }
  static int Sum(const std::vector<int>& kinds) {
    int n = 0;
    for (int k : kinds) n += k;
    return n;
  }
};

}  // namespace

// The level table: the exact header, rows 0 to at least 50, row 0 unused, a rising curve and
// rewards that never shrink.
TEST_F(ShippedTablesTest, LevelTable) {
  const auto t = Load(GamedataValue::table_level_exp, {"MaxExp", "Exp", "reward"});
  ASSERT_GE(t.rows.size(), 52u);
  EXPECT_EQ(t.rows[1], (Header{"0", "0", "0"}));
  for (size_t r = 2; r < t.rows.size(); ++r) {
    SCOPED_TRACE("level " + std::to_string(r - 1));
    EXPECT_GT(Int(t.rows[r][0]), 0);
    EXPECT_GT(Int(t.rows[r][1]), 0);
    EXPECT_GT(Int(t.rows[r][2]), 0);
    if (r > 2) {
      EXPECT_GT(Int(t.rows[r][0]), Int(t.rows[r - 1][0]));
      EXPECT_GE(Int(t.rows[r][1]), Int(t.rows[r - 1][1]));
      EXPECT_GE(Int(t.rows[r][2]), Int(t.rows[r - 1][2]));
    }
  }
}

// The food table: 59 foods in the eight groups, each named by its sprite, with a price, an
// unlock level the level table reaches and a share of the need; a new player can buy one.
TEST_F(ShippedTablesTest, FoodTable) {
  GameSaveManager* m = GameSaveManager::Instance();
  ASSERT_NE(m, nullptr);
  const auto t = Load(GamedataValue::table_food, {"price", "unlock_level", "add_value", "name", "label"});
  ASSERT_EQ(static_cast<int>(t.rows.size()) - 1, Sum(m->food_kind_num));
  const int levels = static_cast<int>(Load(GamedataValue::table_level_exp, {"MaxExp", "Exp", "reward"}).rows.size()) - 2;
  size_t r = 1;
  bool affordable = false;
  for (size_t c = 0; c < m->food_kind_num.size(); ++c) {
    for (int i = 0; i < m->food_kind_num[c]; ++i, ++r) {
      const auto& row = t.rows[r];
      SCOPED_TRACE(row[4]);
      EXPECT_EQ(row[3], "food_" + std::to_string(c + 1) + "_" + std::to_string(i + 1));
      const int price = Int(row[0]), unlock = Int(row[1]);
      float add = 0;
      EXPECT_TRUE(TextNumber::TryParseFloat(row[2], add));
      EXPECT_GT(price, 0);
      EXPECT_GE(unlock, 1);
      EXPECT_LE(unlock, levels);
      EXPECT_GT(add, 0.0f);
      EXPECT_LE(add, 1.0f);
      EXPECT_FALSE(row[4].empty());
      affordable = affordable || (unlock == 1 && price <= 100);
    }
  }
  EXPECT_TRUE(affordable) << "a new player, at level 1 with 100 coins, can buy a food";
}

// The room tables: "price,name", the rows of their kind counts, item 0 of every group free,
// every other item priced, names given and not repeated.
TEST_F(ShippedTablesTest, RoomTables) {
  GameSaveManager* m = GameSaveManager::Instance();
  ASSERT_NE(m, nullptr);
  struct Room {
    const std::string* table;
    const std::vector<int>* kinds;
  };
  const Room rooms[] = {{&GamedataValue::table_indoor_objects, &m->indoor_kind_num},
                        {&GamedataValue::table_kitchen_objects, &m->kitchroom_kind_num},
                        {&GamedataValue::table_outdoor_objects, &m->outdoor_kind_num},
                        {&GamedataValue::table_bathroom_objects, &m->bathroom_kind_num},
                        {&GamedataValue::table_bedroom_objects, &m->bedroom_kind_num}};
  for (const Room& room : rooms) {
    SCOPED_TRACE(*room.table);
    const auto t = Load(*room.table, {"price", "name"});
    ASSERT_EQ(static_cast<int>(t.rows.size()) - 1, Sum(*room.kinds));
    std::set<std::string> names;
    size_t r = 1;
    for (int k : *room.kinds) {
      for (int i = 0; i < k; ++i, ++r) {
        const int price = Int(t.rows[r][0]);
        if (i == 0)
          EXPECT_EQ(price, 0) << t.rows[r][1];
        else
          EXPECT_GT(price, 0) << t.rows[r][1];
        EXPECT_FALSE(t.rows[r][1].empty());
        EXPECT_TRUE(names.insert(t.rows[r][1]).second) << t.rows[r][1] << " twice";
      }
    }
  }
}

// The shipped tables load with nothing logged but the start-up line, into columns of the
// shapes the game reads.
TEST_F(ShippedTablesTest, LoadWithoutComplaint) {
  GameSaveManager* m = GameSaveManager::Instance();
  ASSERT_NE(m, nullptr);
  m->Init();
  EXPECT_FALSE(h().Log().Contains(LogLevel::Warning, ""));
  EXPECT_FALSE(h().Log().Contains(LogLevel::Error, ""));
  EXPECT_GE(GameSaveManager::Level_exp.get().size(), 51u);
  EXPECT_EQ(GameSaveManager::Level_exp.get().size(), GameSaveManager::Status_Exp.get().size());
  EXPECT_EQ(GameSaveManager::Level_exp.get().size(), GameSaveManager::Level_Reward.get().size());
  EXPECT_EQ(GameSaveManager::Level_exp.get()[1], 30);
  EXPECT_EQ(GameSaveManager::food_name.get()[0][0], "food_1_1");
  EXPECT_EQ(GameSaveManager::food_name.get()[7][6], "food_8_7");
  EXPECT_EQ(GameSaveManager::obj_outdoor_price.get().size(), 5u);
  EXPECT_EQ(GameSaveManager::obj_outdoor_price.get()[4].size(), 10u);
  EXPECT_EQ(GameSaveManager::obj_bedroom_name.get()[1].size(), 1u);
}
