#pragma once
// The one reader and writer of the progress, need, settings, pet-name, exit-time, owned-food and
// furnishing keys of the preference store, and the owner of the tables' columns read at start-up.
// Made on first use through Instance() and kept for the whole run.
//
// Saved lists (texts):
//   owned foods   "GameData_current_food"   FoodId "+" count, joined by ","  ("0_1+1,2_3+2")
//   chosen items  "GameData_*ObjRes"        one index per group, joined by "," ("0,2,1")
//   bought flags  "GameData_*ObjIsBuy"      "True"/"False" joined by "," within a group, groups
//                                           joined by "_"   ("True,False,False_True,True,...")
// Booleans are stored as the integers 1 and 0. Every write goes to the store at once.

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Utilities/Singleton.h"
#include "engine/core/ProcessStatic.h"

class GameSaveManager : public Singleton<GameSaveManager> {
 public:
  GameSaveManager();

  // True from construction and again after Init; the needs' catch-up clears it once per process.
  bool is_first_loading = true;
  // The owned foods, "FoodId+count" each, in the order they were first bought.
  std::vector<std::string> foodCurrent;
  // Chosen item per furniture group of the living room, kitchen, bedroom and bathroom.
  std::vector<int> IndoorObjRes, KitchObjRes, BedObjRes, BathObjRes;
  // Bought flag per item, one inner list per furniture group; item 0 is the free starting piece.
  std::vector<std::vector<bool>> IndoorObjIsBuy, KitchObjIsBuy, BedObjIsBuy, BathObjIsBuy;
  // Init has run in this process.
  static inline engine::ProcessStatic<bool> IsInit{false};
  // Items per group of each table, group by group; the tables are cut into groups by these.
  std::vector<int> food_kind_num{4, 8, 8, 8, 8, 8, 8, 7};
  std::vector<int> indoor_kind_num{3, 7, 5};
  std::vector<int> kitchroom_kind_num{3, 2, 3};
  std::vector<int> outdoor_kind_num{10, 10, 10, 10, 10};
  std::vector<int> bathroom_kind_num{3, 2, 2, 3};
  std::vector<int> bedroom_kind_num{3, 1, 2, 3};

  // Columns of the tables, filled by ReadExcel once per process. The level lists are indexed by
  // level (entry 0 unused); the grouped ones by group, then item.
  static inline engine::ProcessStatic<std::vector<int>> Level_exp{{}}, Status_Exp{{}}, Level_Reward{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<int>>> food_price{{}}, food_unlock_level{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<float>>> food_add_exp{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<std::string>>> food_name{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<int>>> obj_indoor_price{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<std::string>>> obj_indoor_name{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<int>>> obj_kitchroom_price{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<std::string>>> obj_kitchroom_name{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<int>>> obj_outdoor_price{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<std::string>>> obj_outdoor_name{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<int>>> obj_bathroom_price{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<std::string>>> obj_bathroom_name{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<int>>> obj_bedroom_price{{}};
  static inline engine::ProcessStatic<std::vector<std::vector<std::string>>> obj_bedroom_name{{}};

  // The start-up load; only the first call in a process does anything.
  void Init();

  // ---- progress, needs, settings, name, exit time ----
  void SaveCurrentLevel(int level);
  int getCurrentLevel();
  void SaveCurrentSceneId(int sceneId);
  int getCurrentSceneId();
  void SaveCurrentExp(float exp);
  float getCurrentExp();
  void SaveCurrentCoin(int coin);
  int getCurrentCoin();
  void SavePlayerName(std::string_view name);
  std::string getPLayerName();
  // An ExitTimeStamp text; the key reads " " until it is first written.
  void SaveExitTime(std::string_view time);
  std::string getExitTime();

  void SavePetDataDefult(float value);
  float getPetDataDefult();
  void SavePetDataEat(float value);
  float getPetDataEat();
  void SavePetDataSleep(float value);
  float getPetDataSleep();
  void SavePetDataHappy(float value);
  float getPetDataHappy();
  void SavePetDataPee(float value);
  float getPetDataPee();
  void SavePetIsSleep(bool is_sleep);
  bool getPetIsSleep();

  void SaveIsMusic(bool on);
  bool GetIsMusic();
  void SaveIsSound(bool on);
  bool GetIsSound();
  void SaveIsRecording(bool on);
  bool GetIsRecording();
  void SaveIsLoadName(bool loaded);
  bool GetIsLoadName();

  // ---- owned foods ----
  // Adds num (negative to take away) to the entry of the food `name` (a FoodId text); an entry
  // that reaches 0 goes; a new food is appended. Then the whole list is saved. A name that is no
  // food of the table, or taking away a food that is not owned, changes nothing (warned).
  void AddCurrentFood(std::string_view name, int num);
  const std::vector<std::string>& GetCurrentFood() const { return foodCurrent; }

  // ---- furnishing, in memory; every Save writes the room's whole list ----
  int GetIndoorResObj(int bigtag);
  int GetKitchenResObj(int bigtag);
  int GetBedroomResObj(int bigtag);
  int GetBathRoomResObj(int bigtag);
  void SaveIndoorResObj(int bigtag, int smalltag);
  void SaveKitchenResObj(int bigtag, int smalltag);
  void SaveBedroomResObj(int bigtag, int smalltag);
  void SaveBathRoomResObj(int bigtag, int smalltag);

  bool GetIndoorResIsBuy(int bigtag, int smalltag);
  bool GetKitchenRoomResItBuy(int bigtag, int smalltag);
  bool GetBedRoomResItBuy(int bigtag, int smalltag);
  bool GetBathRoomResItBuy(int bigtag, int smalltag);
  void SaveIndoorResIsBuy(int bigtag, int smalltag, bool is_buy);
  void SaveKitchenRoomIsBuy(int bigtag, int smalltag, bool is_buy);
  void SaveBedRoomIsBuy(int bigtag, int smalltag, bool is_buy);
  void SaveBathRoomIsBuy(int bigtag, int smalltag, bool is_buy);

  // Writes a chosen-item list, or a bought-flag list, under its key.
  static void SaveData(std::string_view key, const std::vector<int>& list);
  static void SaveDataIsBuy(std::string_view key, const std::vector<std::vector<bool>>& list);

  // ---- the start-up readers (run by Init) ----
  void InitFood();
  void ReadExcel();
  void Read_Level_Exp_Table(std::string_view name);
  void Read_Food_Table(std::string_view name);
  void Read_Indoor_Objects_Table(std::string_view name);
  void Read_Kitchen_Objects_Table(std::string_view name);
  void Read_Outdoor_Objects_Table(std::string_view name);
  void Read_Bathroom_Objects_Table(std::string_view name);
  void Read_Bedroom_Objects_Table(std::string_view name);
  // One room table: its price and name columns, cut into the room's groups.
  void ReadRoomTable(std::string_view name, std::span<const int> kind_num,
                     engine::ProcessStatic<std::vector<std::vector<int>>>& price,
                     engine::ProcessStatic<std::vector<std::vector<std::string>>>& names);
  // Reads a chosen-item list into `list`; an index outside its group (by kind_num) reads as 0.
  static void InitStartData(std::string_view key, std::vector<int>& list, std::span<const int> kind_num);
  static void InitBuyStartData(std::string_view key, std::vector<std::vector<bool>>& list);

 private:
  // Reads that give the default for a stored row that cannot be used (another kind, out of
  // range, not finite, or below 0 where nonNegative), reported once; the row is kept until play changes
  // the value (a write of the value read in its place leaves it alone).
  int ReadInt(std::string_view key, int def, bool nonNegative);
  float ReadFloat(std::string_view key, float def, bool nonNegative);
  bool ReadBool(std::string_view key, bool def);
  void WriteInt(std::string_view key, int value);
  void WriteFloat(std::string_view key, float value);
  void WriteBool(std::string_view key, bool value);
  double Usable(std::string_view key, double value, double def, bool nonNegative);
  double StandIn(std::string_view key, double value);
  bool KeepsStoredRow(std::string_view key, double value);

  // The values read in place of unusable rows, by key.
  std::map<std::string, double, std::less<>> standIns_;
  std::set<std::string, std::less<>> reportedUnusable_;

  int GetResObj(const std::vector<int>& list, int bigtag, std::string_view room);
  void SaveResObj(std::vector<int>& list, std::span<const int> kind_num, std::string_view key, int bigtag,
                  int smalltag);
  bool GetResIsBuy(const std::vector<std::vector<bool>>& list, int bigtag, int smalltag, std::string_view room);
  void SaveResIsBuy(std::vector<std::vector<bool>>& list, std::string_view key, int bigtag, int smalltag, bool is_buy);
  void SaveFood();
  // A FoodId of a food in the table's groups.
  bool IsFoodId(std::string_view text) const;
};
