#pragma once
// The data tables' reader, their resource names, the little games' scene names and a few
// run-time switches of the home interface.
//
// A table is comma-separated text with a header row; no quoting, no trimming of text cells.
// Numbers parse the same in every locale (see TextNumber). A short table, a missing cell or a
// cell that does not parse is logged with the table, line and column and reads as 0 (or an
// empty text); a grouped read always has exactly the groups and items its counts ask for.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ProcessStatic.h"

class GamedataValue {
 public:
  struct Table {
    std::string name;                            // the resource it came from, for messages
    std::vector<std::vector<std::string>> rows;  // row 0 is the header, then the data rows
  };

  static inline const std::string table_level_exp = "table_level_exp";
  static inline const std::string table_food = "table_food";
  static inline const std::string table_indoor_objects = "table_indoor_objects";
  static inline const std::string table_kitchen_objects = "table_kitchen_objects";
  static inline const std::string table_outdoor_objects = "table_outdoor_objects";
  static inline const std::string table_bathroom_objects = "table_bathroom_objects";
  static inline const std::string table_bedroom_objects = "table_bedroom_objects";

  // Icon n of the little-game menu opens little_game_n.
  static inline const std::string little_game_1 = "MusicGame";
  static inline const std::string little_game_2 = "Game2048";
  static inline const std::string little_game_3 = "PianoScene";
  static inline const std::string little_game_4 = "GameDrawLine";
  static inline const std::string little_game_5 = "GameMath";
  static inline const std::string little_game_6 = "GameMemory";
  static inline const std::string little_game_7 = "GameBreakout";
  static inline const std::string little_game_8 = "GameCar";
  static inline const std::string little_game_9 = "GameJump";

  // Once set, the sleepy (hungry) bubble stays off for the rest of the run. Never saved.
  static inline engine::ProcessStatic<bool> sleep_alerm_can_hide{false};
  static inline engine::ProcessStatic<bool> eat_alerm_can_hide{false};
  // The HUD's count of advertisement opportunities.
  static inline engine::ProcessStatic<int> ads_show_count{0};

  // The table of a text resource, or nothing (logged) when there is none.
  static std::optional<Table> readTxt(std::string_view name);
  // Splits a text into rows of cells: every line is a row, a blank line a row of one empty cell.
  static Table SplitTable(std::string name, std::string text);

  // One column as a flat list, one entry per data row. The column is the first header cell that
  // the asked name contains, else column 0.
  static std::vector<int> readTxtContentInt(const Table& table, std::string_view name);
  static std::vector<std::string> readTxtContentString(const Table& table, std::string_view name);
  static std::vector<float> readTxtContentFloat(const Table& table, std::string_view name);

  // One column cut into groups of kind_num[0], kind_num[1], ... rows. The column is the header
  // cell equal to the name, else column 0. Rows past the counts are not read.
  static std::vector<std::vector<int>> readTxtContentInt2List(const Table& table, std::string_view name,
                                                              std::span<const int> kind_num);
  static std::vector<std::vector<std::string>> readTxtContentString2List(const Table& table, std::string_view name,
                                                                         std::span<const int> kind_num);
  static std::vector<std::vector<float>> readTxtContentFloat2List(const Table& table, std::string_view name,
                                                                  std::span<const int> kind_num);
};
