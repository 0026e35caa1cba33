#include <gtest/gtest.h>

#include <filesystem>
#include <locale>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Utilities/GamedataValue.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace {

using Table = GamedataValue::Table;
using Rows = std::vector<std::vector<std::string>>;

Table Split(const std::string& text) { return GamedataValue::SplitTable("t", text); }

class GamedataValueTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::ClearRegistered(); }
  void TearDown() override { engine::Resources::ClearRegistered(); }
  engine::LogCapture log;
};

}  // namespace

// Every line is a row of cells split at commas, kept as written: CR LF, LF and CR give the same
// rows, a final line end adds none, a blank line is one empty cell.
TEST_F(GamedataValueTest, RowsAreTheSameForEveryLineEnd) {
  const Rows expected{{"MaxExp", "Exp", "reward"}, {"10", "5", "50"}, {"20", "6", "60"}};
  for (const char* text : {"MaxExp,Exp,reward\r\n10,5,50\r\n20,6,60\r\n", "MaxExp,Exp,reward\n10,5,50\n20,6,60",
                           "MaxExp,Exp,reward\r10,5,50\r20,6,60\r", "MaxExp,Exp,reward\r\n10,5,50\n20,6,60\r"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    EXPECT_EQ(Split(text).rows, expected);
  }
  EXPECT_EQ(Split("a,b\n\n x ,,\n").rows, (Rows{{"a", "b"}, {""}, {" x ", "", ""}}));
}

// The single-column readers take the first header cell that the asked name contains.
TEST_F(GamedataValueTest, SingleColumnTakesTheFirstContainedHeaderCell) {
  const Table good = Split("MaxExp,Exp,reward\n0,0,0\n30,10,60\n");
  EXPECT_EQ(GamedataValue::readTxtContentInt(good, "MaxExp"), (std::vector<int>{0, 30}));
  EXPECT_EQ(GamedataValue::readTxtContentInt(good, "Exp"), (std::vector<int>{0, 10}));
  EXPECT_EQ(GamedataValue::readTxtContentInt(good, "reward"), (std::vector<int>{0, 60}));

  const Table swapped = Split("Exp,MaxExp,reward\n1,2,3\n");
  EXPECT_EQ(GamedataValue::readTxtContentInt(swapped, "Exp"), (std::vector<int>{1}));
  EXPECT_EQ(GamedataValue::readTxtContentInt(swapped, "MaxExp"), (std::vector<int>{1}));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "[tables]"));

  EXPECT_EQ(GamedataValue::readTxtContentString(good, "name"), (std::vector<std::string>{"0", "30"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no header cell is contained in \"name\""));
  EXPECT_EQ(GamedataValue::readTxtContentFloat(Split("v\n0.25\n-2\n"), "v"), (std::vector<float>{0.25f, -2.0f}));
}

// The grouped readers take the header cell equal to the name (else column 0), cut the rows by
// the counts and leave the rows past them unread.
TEST_F(GamedataValueTest, GroupedReadsCutRowsByTheCounts) {
  const Table table = Split("price,name\n0,a\n1,b\n2,c\n3,d\n4,e\n5,f\n");
  const int kinds[] = {2, 1, 2};
  EXPECT_EQ(GamedataValue::readTxtContentInt2List(table, "price", kinds),
            (std::vector<std::vector<int>>{{0, 1}, {2}, {3, 4}}));
  EXPECT_EQ(GamedataValue::readTxtContentString2List(table, "name", kinds),
            (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}, {"d", "e"}}));
  EXPECT_FALSE(log.Contains("[tables]"));

  // "pri" is contained in no cell and equal to none: column 0, with a warning.
  EXPECT_EQ(GamedataValue::readTxtContentFloat2List(table, "pri", kinds),
            (std::vector<std::vector<float>>{{0, 1}, {2}, {3, 4}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no column \"pri\""));
}

// A short table, a short row and a cell that does not parse are logged with table, line and
// column, read as 0 or empty, and the groups keep their sizes.
TEST_F(GamedataValueTest, ShortTablesAndBadCellsReadAsDefaults) {
  const Table table = GamedataValue::SplitTable("table_x", "price,name\n5,a\nfive,b\n7\n");
  const int kinds[] = {2, 3};
  EXPECT_EQ(GamedataValue::readTxtContentInt2List(table, "price", kinds),
            (std::vector<std::vector<int>>{{5, 0}, {7, 0, 0}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "table_x, line 3, column 1 \"price\": \"five\" is not a number"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "table_x: 3 data rows, the groups need 5"));
  log.Clear();
  EXPECT_EQ(GamedataValue::readTxtContentString2List(table, "name", kinds),
            (std::vector<std::vector<std::string>>{{"a", "b"}, {"", "", ""}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "table_x, line 4: no cell in column 2 \"name\""));

  // Without a header (an empty or missing table) the groups are all defaults.
  const Table empty{"table_y", {}};
  EXPECT_EQ(GamedataValue::readTxtContentInt2List(empty, "price", kinds),
            (std::vector<std::vector<int>>{{0, 0}, {0, 0, 0}}));
  EXPECT_TRUE(GamedataValue::readTxtContentInt(empty, "price").empty());
}

// A missing table is logged with the fixed text and a line naming it; a byte order mark at the
// start of a table file is ignored.
TEST_F(GamedataValueTest, MissingTableIsLoggedAndByteOrderMarkIgnored) {
  const auto saved = engine::Resources::ContentRoots();
  const auto dir = std::filesystem::temp_directory_path() / ("pethome-gamedata-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir / "tables");
  std::ofstream(dir / "tables" / "table_bom.csv", std::ios::binary) << "\xEF\xBB\xBFMaxExp,Exp\r\n4,5\r\n";
  engine::Resources::SetContentRoots({dir});

  EXPECT_FALSE(GamedataValue::readTxt("table_nowhere").has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Levels] level data is null!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table_nowhere"));

  auto table = GamedataValue::readTxt("table_bom");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->rows, (Rows{{"MaxExp", "Exp"}, {"4", "5"}}));
  EXPECT_EQ(GamedataValue::SplitTable("t", "\xEF\xBB\xBF" "a\n1\n").rows, (Rows{{"a"}, {"1"}}));

  engine::Resources::SetContentRoots(saved);
  std::filesystem::remove_all(dir);
}

// The float cell "0.25" reads as a quarter whatever the locale's decimal point.
TEST_F(GamedataValueTest, FloatCellsIgnoreTheLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma));
  const Table table = Split("add_value\n0.25\n 1.5 \n");
  const int kinds[] = {2};
  EXPECT_EQ(GamedataValue::readTxtContentFloat2List(table, "add_value", kinds),
            (std::vector<std::vector<float>>{{0.25f, 1.5f}}));
  std::locale::global(saved);
}
