// Saved values and table cells that cannot be used never turn into progress nobody earned and
// never overwrite what is stored: the game reports them once, goes on with the default, and
// leaves the stored row as it was until the player's own play changes the value.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "GameManager/GameSaveManager.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/StoreFiles.h"
#include "game/ProgressFixture.h"

using engine::Prefs;
using engine::testing_support::RunSql;

namespace {

// A stored row as SQLite holds it: its kind column and its value as text.
std::string RawRow(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT kind || ' ' || typeof(value) || ' ' || value FROM prefs WHERE key = ?1", -1, &stmt,
                     nullptr);
  sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::string row = "(none)";
  if (sqlite3_step(stmt) == SQLITE_ROW) row = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return row;
}


class UnusableSavedValuesTest : public gametest::ProgressTest {
 protected:
  std::filesystem::path StoreFile() { return h().Prefs().Path(); }
  void Store(const std::string& key, const std::string& kind, const std::string& value) {
    RunSql(StoreFile(), "INSERT OR REPLACE INTO prefs VALUES('" + key + "', '" + kind + "', " + value + ")");
  }
};

}  // namespace

// Wrong kinds and ranges: the game goes on with the default, says so once naming the key, and
// the stored row is left alone through two room starts and a minute of play.
TEST_F(UnusableSavedValuesTest, AValueThatCannotBeUsedIsReportedOnceAndItsRowKept) {
  struct Case {
    const char* key;
    const char* kind;
    const char* value;
    int level, coins;
    float exp;
  };
  const Case cases[] = {
      {"GameData_current_coin", "text", "'250'", 1, 100, 0},
      {"GameData_current_coin", "float", "500.0", 1, 100, 0},
      {"GameData_current_coin", "int", "9223372036854775807", 1, 100, 0},
      {"GameData_current_coin", "int", "-50", 1, 0, 0},
      {"GameData_current_level", "float", "3.0", 1, 100, 0},
      {"GameData_current_level", "text", "'3'", 1, 100, 0},
      {"GameData_current_exp", "float", "1e300", 1, 100, 0},
      {"GameData_current_exp", "float", "9e999", 1, 100, 0},
      {"GameData_current_exp", "float", "-5.0", 1, 100, 0},
      {"GameData_current_exp", "text", "'12'", 1, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.kind + " " + c.value);
    Fresh();
    Store(c.key, c.kind, c.value);
    const std::string row = RawRow(StoreFile(), c.key);
    StartGame();
    Status().ChangeAllData();
    Status().ChangeAllData();
    EXPECT_EQ(Data().GetCurrentLevel(), c.level);
    EXPECT_EQ(Data().GetCurrentCoin(), c.coins);
    EXPECT_EQ(Data().GetCurrentExp(), c.exp);
    EXPECT_EQ(h().Log().Count(std::string("\"") + c.key + "\" holds"), 1);
    EXPECT_EQ(RawRow(StoreFile(), c.key), row) << "reading and starting rooms leave the row as it was";
    h().Restart();
    StartGame();
    EXPECT_EQ(Data().GetCurrentLevel(), c.level) << "six level-ups at every start would show here";
    EXPECT_EQ(Data().GetCurrentCoin(), c.coins);
    EXPECT_EQ(RawRow(StoreFile(), c.key), row);
  }
}

// Once the player's play changes the value, it is written over the unusable row.
TEST_F(UnusableSavedValuesTest, ThePlayersOwnChangeReplacesTheRow) {
  Store("GameData_current_coin", "text", "'250'");
  StartGame();
  Status().ChangeCurrentCoin(-10);
  EXPECT_EQ(RawRow(StoreFile(), "GameData_current_coin"), "int integer 90");
  EXPECT_EQ(SavedCoin(), 90);
}

// Not-finite amounts never reach a need, the coins, the level or the experience, whether they
// come from the store or from a caller.
TEST_F(UnusableSavedValuesTest, NotFiniteValuesReachNoNeedAndNoProgress) {
  Store("PetData_pet_data_eat", "float", "9e999");
  Store("PetData_pet_data_sleep", "float", "1e300");
  StartGame();
  EXPECT_EQ(Pet().GetPetDataEat(), 0);
  EXPECT_EQ(Pet().GetPetDataSleep(), 0);
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    Pet().ChangeDataHappy(bad);
    Pet().SetPetDataPee(bad);
    Data().ChangeCurrentExp(bad);
    Data().SetCurrentExp(bad);
    Status().ChangeCurrentExp(bad);
  }
  EXPECT_EQ(Pet().GetPetDataHappy(), 0);
  EXPECT_EQ(Pet().GetPetDataPee(), 0);
  EXPECT_EQ(Data().GetCurrentExp(), 0);
  EXPECT_EQ(Data().GetCurrentLevel(), 1);
  EXPECT_EQ(Data().GetCurrentCoin(), 100);
  EXPECT_EQ(SavedExp(), -1) << "nothing was written for the experience";
}

// Coins and experience below 0 in the level table are reported and read as 0.
TEST_F(UnusableSavedValuesTest, NegativeTableValuesReadAsZero) {
  engine::Resources::RegisterText("table_level_exp", "MaxExp,Exp,reward\n0,0,0\n10,-4,-500\n10,2,12\n");
  StartGame();
  EXPECT_EQ(GameSaveManager::Status_Exp.get().at(1), 0);
  EXPECT_EQ(GameSaveManager::Level_Reward.get().at(1), 0);
  EXPECT_TRUE(h().Log().Contains("\"reward\" is -500, below 0"));
  Status().ChangeCurrentExp(10);
  EXPECT_EQ(Data().GetCurrentLevel(), 2);
  EXPECT_EQ(Data().GetCurrentCoin(), 100) << "a negative reward takes no coins";
}

// A level table shorter than the saved level caps the level shown for the run; the saved level
// is not rewritten, so with the right table the level is back.
TEST_F(UnusableSavedValuesTest, AShortLevelTableCapsTheLevelShownNotTheLevelSaved) {
  Prefs::SetInt("GameData_current_level", 10);
  engine::Resources::RegisterText("table_level_exp", "MaxExp,Exp,reward\n0,0,0\n10,1,11\n10,2,12\n");
  StartGame();
  Status().ChangeAllData();
  Status().ChangeCurrentExp(50);
  EXPECT_EQ(Data().GetCurrentLevel(), 2);
  EXPECT_EQ(SavedLevel(), 10);
  EXPECT_EQ(h().Log().Count("is beyond the level table's last row"), 1);

  h().Restart();
  engine::Resources::ClearRegistered();
  StartGame();
  EXPECT_EQ(Data().GetCurrentLevel(), 10);
  EXPECT_EQ(SavedLevel(), 10);
}

// A level whose maximum does not parse, or is 0, never completes; it is reported once.
TEST_F(UnusableSavedValuesTest, ALevelWithoutAPositiveMaximumNeverCompletes) {
  for (const char* table : {"MaxExp,Exp,reward\n0,0,0\nabc,1,11\n10,2,12\n", "MaxExp,Exp,reward\n0,0,0\n0,1,11\n10,2,12\n"}) {
    SCOPED_TRACE(table);
    Fresh();
    engine::Resources::RegisterText("table_level_exp", table);
    StartGame();
    Status().ChangeCurrentExp(0);
    Status().ChangeCurrentExp(25);
    Status().ChangeCurrentExp(25);
    EXPECT_EQ(Data().GetCurrentLevel(), 1);
    EXPECT_EQ(Data().GetCurrentCoin(), 100);
    EXPECT_EQ(h().Log().Count("level 1 has no maximum experience above 0"), 1);
  }
}
