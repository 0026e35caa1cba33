#include "GameManager/GameSaveManager.h"

#include <algorithm>
#include <limits>

#include "GameManager/FoodId.h"
#include "Utilities/GamedataValue.h"
#include "Utilities/TextNumber.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

using engine::Cat;
using engine::Log;
using engine::Prefs;

namespace {

constexpr const char* kCurrentLevel = "GameData_current_level";
constexpr const char* kCurrentSceneId = "GameData_current_scene_id";
constexpr const char* kCurrentExp = "GameData_current_exp";
constexpr const char* kCurrentCoin = "GameData_current_coin";
constexpr const char* kPlayerName = "GameData_PlayerName";
constexpr const char* kExitGameTime = "GameData_ExitGameTime";
constexpr const char* kPetDefault = "PetData_pet_data_default";
constexpr const char* kPetEat = "PetData_pet_data_eat";
constexpr const char* kPetSleep = "PetData_pet_data_sleep";
constexpr const char* kPetHappy = "PetData_pet_data_happy";
constexpr const char* kPetPee = "PetData_pet_data_pee";
constexpr const char* kPetIsSleep = "PetData_pet_is_sleep";
constexpr const char* kIsMusic = "GameData_Is_Music";
constexpr const char* kIsSound = "GameData_Is_Sound";
constexpr const char* kIsRecording = "GameData_IsRecording";
constexpr const char* kIsLoadName = "GameData_Is_Load_Name";
constexpr const char* kCurrentFood = "GameData_current_food";
constexpr const char* kIndoorObjRes = "GameData_IndoorObjRes";
constexpr const char* kKitchObjRes = "GameData_KitchObjRes";
constexpr const char* kBedObjRes = "GameData_BedObjRes";
constexpr const char* kBathObjRes = "GameData_BathObjRes";
constexpr const char* kIndoorObjIsBuy = "GameData_IndoorObjIsBuy";
constexpr const char* kKitchObjIsBuy = "GameData_KitchObjIsBuy";
constexpr const char* kBedObjIsBuy = "GameData_BedObjIsBuy";
constexpr const char* kBathObjIsBuy = "GameData_BathObjIsBuy";

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<int> FirstItems(std::span<const int> kind_num) { return std::vector<int>(kind_num.size(), 0); }

// Item 0 of every group is bought: it is the free starting furniture.
std::vector<std::vector<bool>> StartingFlags(std::span<const int> kind_num) {
  std::vector<std::vector<bool>> flags;
  for (int k : kind_num) {
    std::vector<bool> group(static_cast<size_t>(std::max(k, 0)), false);
    if (!group.empty()) group[0] = true;
    flags.push_back(std::move(group));
  }
  return flags;
}

bool GetBool(const char* key, bool def) { return Prefs::GetInt(key, def ? 1 : 0) != 0; }
void SetBool(const char* key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

}  // namespace

// The kind counts are declared after the lists they shape, so the lists are made here.
GameSaveManager::GameSaveManager() {
  IndoorObjRes = FirstItems(indoor_kind_num);
  KitchObjRes = FirstItems(kitchroom_kind_num);
  BedObjRes = FirstItems(bedroom_kind_num);
  BathObjRes = FirstItems(bathroom_kind_num);
  IndoorObjIsBuy = StartingFlags(indoor_kind_num);
  KitchObjIsBuy = StartingFlags(kitchroom_kind_num);
  BedObjIsBuy = StartingFlags(bedroom_kind_num);
  BathObjIsBuy = StartingFlags(bathroom_kind_num);
}

void GameSaveManager::Init() {
  if (IsInit) return;
  IsInit = true;
  Log::Info("=====Init Game Data=====");
  InitFood();
  ReadExcel();
  is_first_loading = true;
  InitStartData(kIndoorObjRes, IndoorObjRes, indoor_kind_num);
  InitStartData(kKitchObjRes, KitchObjRes, kitchroom_kind_num);
  InitStartData(kBedObjRes, BedObjRes, bedroom_kind_num);
  InitStartData(kBathObjRes, BathObjRes, bathroom_kind_num);
  InitBuyStartData(kIndoorObjIsBuy, IndoorObjIsBuy);
  InitBuyStartData(kKitchObjIsBuy, KitchObjIsBuy);
  InitBuyStartData(kBedObjIsBuy, BedObjIsBuy);
  InitBuyStartData(kBathObjIsBuy, BathObjIsBuy);
}

// ---- progress, needs, settings, name, exit time ----

void GameSaveManager::SaveCurrentLevel(int level) { Prefs::SetInt(kCurrentLevel, level); }
int GameSaveManager::getCurrentLevel() { return Prefs::GetInt(kCurrentLevel, 1); }
void GameSaveManager::SaveCurrentSceneId(int sceneId) { Prefs::SetInt(kCurrentSceneId, sceneId); }
int GameSaveManager::getCurrentSceneId() { return Prefs::GetInt(kCurrentSceneId, 1); }
void GameSaveManager::SaveCurrentExp(float exp) { Prefs::SetFloat(kCurrentExp, exp); }
float GameSaveManager::getCurrentExp() { return Prefs::GetFloat(kCurrentExp, 0.0f); }
void GameSaveManager::SaveCurrentCoin(int coin) { Prefs::SetInt(kCurrentCoin, coin); }
int GameSaveManager::getCurrentCoin() { return Prefs::GetInt(kCurrentCoin, 100); }
void GameSaveManager::SavePlayerName(std::string_view name) { Prefs::SetString(kPlayerName, name); }
std::string GameSaveManager::getPLayerName() { return Prefs::GetString(kPlayerName, "Pemmo"); }
void GameSaveManager::SaveExitTime(std::string_view time) { Prefs::SetString(kExitGameTime, time); }
std::string GameSaveManager::getExitTime() { return Prefs::GetString(kExitGameTime, " "); }

void GameSaveManager::SavePetDataDefult(float value) { Prefs::SetFloat(kPetDefault, value); }
float GameSaveManager::getPetDataDefult() { return Prefs::GetFloat(kPetDefault, 0.0f); }
void GameSaveManager::SavePetDataEat(float value) { Prefs::SetFloat(kPetEat, value); }
float GameSaveManager::getPetDataEat() { return Prefs::GetFloat(kPetEat, 0.0f); }
void GameSaveManager::SavePetDataSleep(float value) { Prefs::SetFloat(kPetSleep, value); }
float GameSaveManager::getPetDataSleep() { return Prefs::GetFloat(kPetSleep, 0.0f); }
void GameSaveManager::SavePetDataHappy(float value) { Prefs::SetFloat(kPetHappy, value); }
float GameSaveManager::getPetDataHappy() { return Prefs::GetFloat(kPetHappy, 0.0f); }
void GameSaveManager::SavePetDataPee(float value) { Prefs::SetFloat(kPetPee, value); }
float GameSaveManager::getPetDataPee() { return Prefs::GetFloat(kPetPee, 0.0f); }
void GameSaveManager::SavePetIsSleep(bool is_sleep) { SetBool(kPetIsSleep, is_sleep); }
bool GameSaveManager::getPetIsSleep() { return GetBool(kPetIsSleep, false); }

void GameSaveManager::SaveIsMusic(bool on) { SetBool(kIsMusic, on); }
bool GameSaveManager::GetIsMusic() { return GetBool(kIsMusic, true); }
void GameSaveManager::SaveIsSound(bool on) { SetBool(kIsSound, on); }
bool GameSaveManager::GetIsSound() { return GetBool(kIsSound, true); }
void GameSaveManager::SaveIsRecording(bool on) { SetBool(kIsRecording, on); }
bool GameSaveManager::GetIsRecording() { return GetBool(kIsRecording, false); }
void GameSaveManager::SaveIsLoadName(bool loaded) { SetBool(kIsLoadName, loaded); }
bool GameSaveManager::GetIsLoadName() { return GetBool(kIsLoadName, false); }

// ---- owned foods ----

// Only entries that a later AddCurrentFood can count with, and that name a food of the table,
// are kept; a damaged one is dropped (and so left out of the next write) rather than carried along.
void GameSaveManager::InitFood() {
  const std::string text = Prefs::GetString(kCurrentFood, "");
  if (text.empty()) return;
  for (std::string_view entry : Split(text, ',')) {
    size_t plus = entry.find('+');
    int count = 0;
    if (plus == std::string_view::npos) {
      Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" has no count; it is dropped"));
    } else if (!IsFoodId(entry.substr(0, plus))) {
      Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" names no food of the table; it is dropped"));
    } else if (!TextNumber::TryParseInt(entry.substr(plus + 1), count)) {
      Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" has a count that is not a whole number; it is dropped"));
    } else if (count <= 0) {
      Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" has a count of ", count, "; it is dropped"));
    } else {
      foodCurrent.emplace_back(entry);
    }
  }
}

bool GameSaveManager::IsFoodId(std::string_view text) const {
  std::optional<FoodId> id = FoodId::Parse(text);
  return id && id->category < static_cast<int>(food_kind_num.size()) &&
         id->item < food_kind_num[static_cast<size_t>(id->category)];
}

void GameSaveManager::AddCurrentFood(std::string_view name, int num) {
  if (!IsFoodId(name)) {
    Log::Warning(Cat("[GameSaveManager] AddCurrentFood: \"", name, "\" is not a food id; nothing changes"));
    return;
  }
  for (size_t i = 0; i < foodCurrent.size(); ++i) {
    const std::string& entry = foodCurrent[i];
    size_t plus = entry.find('+');
    std::string_view namePart = std::string_view(entry).substr(0, plus);
    if (name.find(namePart) == std::string_view::npos) continue;
    int count = 0;
    TextNumber::TryParseInt(std::string_view(entry).substr(plus + 1), count);  // checked when read
    const long long next = std::min<long long>(static_cast<long long>(count) + num, std::numeric_limits<int>::max());
    if (next <= 0)
      foodCurrent.erase(foodCurrent.begin() + static_cast<std::ptrdiff_t>(i));
    else
      foodCurrent[i] = Cat(namePart, "+", next);
    SaveFood();
    return;
  }
  if (num <= 0) {
    // Taking away a food that is not owned would store a count of 0 or less.
    Log::Warning(Cat("[GameSaveManager] AddCurrentFood: \"", name, "\" is not owned; ", num, " is not taken"));
    return;
  }
  foodCurrent.push_back(Cat(name, "+", num));
  SaveFood();
}

void GameSaveManager::SaveFood() {
  std::string text;
  for (size_t i = 0; i < foodCurrent.size(); ++i) {
    if (i) text += ',';
    text += foodCurrent[i];
  }
  Prefs::SetString(kCurrentFood, text);
}

// ---- furnishing ----

int GameSaveManager::GetResObj(const std::vector<int>& list, int bigtag, std::string_view room) {
  if (bigtag < 0 || bigtag >= static_cast<int>(list.size())) {
    Log::Warning(Cat("[GameSaveManager] ", room, " has no furniture group ", bigtag, "; reading item 0"));
    return 0;
  }
  return list[static_cast<size_t>(bigtag)];
}

void GameSaveManager::SaveResObj(std::vector<int>& list, std::span<const int> kind_num, std::string_view key,
                                 int bigtag, int smalltag) {
  if (bigtag < 0 || bigtag >= static_cast<int>(list.size()) || bigtag >= static_cast<int>(kind_num.size()) ||
      smalltag < 0 || smalltag >= kind_num[static_cast<size_t>(bigtag)]) {
    Log::Warning(Cat("[GameSaveManager] ", key, ": there is no item ", smalltag, " in group ", bigtag, "; nothing is saved"));
    return;
  }
  list[static_cast<size_t>(bigtag)] = smalltag;
  SaveData(key, list);
}

bool GameSaveManager::GetResIsBuy(const std::vector<std::vector<bool>>& list, int bigtag, int smalltag,
                                  std::string_view room) {
  if (bigtag < 0 || bigtag >= static_cast<int>(list.size()) || smalltag < 0 ||
      smalltag >= static_cast<int>(list[static_cast<size_t>(bigtag)].size())) {
    Log::Warning(Cat("[GameSaveManager] ", room, " has no item ", smalltag, " in group ", bigtag, "; reading not bought"));
    return false;
  }
  return list[static_cast<size_t>(bigtag)][static_cast<size_t>(smalltag)];
}

void GameSaveManager::SaveResIsBuy(std::vector<std::vector<bool>>& list, std::string_view key, int bigtag,
                                   int smalltag, bool is_buy) {
  if (bigtag < 0 || bigtag >= static_cast<int>(list.size()) || smalltag < 0 ||
      smalltag >= static_cast<int>(list[static_cast<size_t>(bigtag)].size())) {
    Log::Warning(Cat("[GameSaveManager] ", key, ": there is no item ", smalltag, " in group ", bigtag, "; nothing is saved"));
    return;
  }
  list[static_cast<size_t>(bigtag)][static_cast<size_t>(smalltag)] = is_buy;
  SaveDataIsBuy(key, list);
}

int GameSaveManager::GetIndoorResObj(int bigtag) { return GetResObj(IndoorObjRes, bigtag, "the living room"); }
int GameSaveManager::GetKitchenResObj(int bigtag) { return GetResObj(KitchObjRes, bigtag, "the kitchen"); }
int GameSaveManager::GetBedroomResObj(int bigtag) { return GetResObj(BedObjRes, bigtag, "the bedroom"); }
int GameSaveManager::GetBathRoomResObj(int bigtag) { return GetResObj(BathObjRes, bigtag, "the bathroom"); }

void GameSaveManager::SaveIndoorResObj(int bigtag, int smalltag) {
  SaveResObj(IndoorObjRes, indoor_kind_num, kIndoorObjRes, bigtag, smalltag);
}
void GameSaveManager::SaveKitchenResObj(int bigtag, int smalltag) {
  SaveResObj(KitchObjRes, kitchroom_kind_num, kKitchObjRes, bigtag, smalltag);
}
void GameSaveManager::SaveBedroomResObj(int bigtag, int smalltag) {
  SaveResObj(BedObjRes, bedroom_kind_num, kBedObjRes, bigtag, smalltag);
}
void GameSaveManager::SaveBathRoomResObj(int bigtag, int smalltag) {
  SaveResObj(BathObjRes, bathroom_kind_num, kBathObjRes, bigtag, smalltag);
}

bool GameSaveManager::GetIndoorResIsBuy(int bigtag, int smalltag) {
  return GetResIsBuy(IndoorObjIsBuy, bigtag, smalltag, "the living room");
}
bool GameSaveManager::GetKitchenRoomResItBuy(int bigtag, int smalltag) {
  return GetResIsBuy(KitchObjIsBuy, bigtag, smalltag, "the kitchen");
}
bool GameSaveManager::GetBedRoomResItBuy(int bigtag, int smalltag) {
  return GetResIsBuy(BedObjIsBuy, bigtag, smalltag, "the bedroom");
}
bool GameSaveManager::GetBathRoomResItBuy(int bigtag, int smalltag) {
  return GetResIsBuy(BathObjIsBuy, bigtag, smalltag, "the bathroom");
}

void GameSaveManager::SaveIndoorResIsBuy(int bigtag, int smalltag, bool is_buy) {
  SaveResIsBuy(IndoorObjIsBuy, kIndoorObjIsBuy, bigtag, smalltag, is_buy);
}
void GameSaveManager::SaveKitchenRoomIsBuy(int bigtag, int smalltag, bool is_buy) {
  SaveResIsBuy(KitchObjIsBuy, kKitchObjIsBuy, bigtag, smalltag, is_buy);
}
void GameSaveManager::SaveBedRoomIsBuy(int bigtag, int smalltag, bool is_buy) {
  SaveResIsBuy(BedObjIsBuy, kBedObjIsBuy, bigtag, smalltag, is_buy);
}
void GameSaveManager::SaveBathRoomIsBuy(int bigtag, int smalltag, bool is_buy) {
  SaveResIsBuy(BathObjIsBuy, kBathObjIsBuy, bigtag, smalltag, is_buy);
}

void GameSaveManager::SaveData(std::string_view key, const std::vector<int>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(list[i]);
  }
  Prefs::SetString(key, text);
}

void GameSaveManager::SaveDataIsBuy(std::string_view key, const std::vector<std::vector<bool>>& list) {
  std::string text;
  for (size_t g = 0; g < list.size(); ++g) {
    if (g) text += '_';
    for (size_t i = 0; i < list[g].size(); ++i) {
      if (i) text += ',';
      text += list[g][i] ? "True" : "False";
    }
  }
  Prefs::SetString(key, text);
}

void GameSaveManager::InitStartData(std::string_view key, std::vector<int>& list, std::span<const int> kind_num) {
  const std::string text = Prefs::GetString(key, "");
  if (text.empty()) return;
  const std::vector<std::string_view> pieces = Split(text, ',');
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i >= list.size()) {
      list.push_back(0);
      continue;
    }
    int value = 0;
    if (!TextNumber::TryParseInt(pieces[i], value)) {
      Log::Warning(Cat("[GameSaveManager] ", key, ": \"", pieces[i], "\" for group ", i, " is not a whole number; it reads as 0"));
      value = 0;
    } else if (i < kind_num.size() && (value < 0 || value >= kind_num[i])) {
      Log::Warning(Cat("[GameSaveManager] ", key, ": group ", i, " has no item ", value, "; it reads as 0"));
      value = 0;
    }
    list[i] = value;
  }
}

void GameSaveManager::InitBuyStartData(std::string_view key, std::vector<std::vector<bool>>& list) {
  const std::string text = Prefs::GetString(key, "");
  if (text.empty()) return;
  const std::vector<std::string_view> groups = Split(text, '_');
  for (size_t g = 0; g < groups.size() && g < list.size(); ++g) {
    std::vector<bool>& flags = list[g];
    const size_t size = flags.size();
    const std::vector<std::string_view> pieces = Split(groups[g], ',');
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i < size)
        flags[i] = i == 0 || pieces[i] == "True";
      else
        flags.push_back(false);
    }
  }
}

// ---- tables ----

void GameSaveManager::ReadExcel() {
  Read_Level_Exp_Table(GamedataValue::table_level_exp);
  Read_Food_Table(GamedataValue::table_food);
  Read_Indoor_Objects_Table(GamedataValue::table_indoor_objects);
  Read_Kitchen_Objects_Table(GamedataValue::table_kitchen_objects);
  Read_Outdoor_Objects_Table(GamedataValue::table_outdoor_objects);
  Read_Bathroom_Objects_Table(GamedataValue::table_bathroom_objects);
  Read_Bedroom_Objects_Table(GamedataValue::table_bedroom_objects);
}

namespace {
// A missing table (already logged) reads as one without rows: empty flat columns, and groups
// of the right sizes holding 0 or empty texts.
GamedataValue::Table LoadTable(std::string_view name) {
  std::optional<GamedataValue::Table> table = GamedataValue::readTxt(name);
  return table ? std::move(*table) : GamedataValue::Table{std::string(name), {}};
}
}  // namespace

void GameSaveManager::Read_Level_Exp_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  Level_exp = GamedataValue::readTxtContentInt(table, "MaxExp");
  Status_Exp = GamedataValue::readTxtContentInt(table, "Exp");
  Level_Reward = GamedataValue::readTxtContentInt(table, "reward");
}

void GameSaveManager::Read_Food_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  food_price = GamedataValue::readTxtContentInt2List(table, "price", food_kind_num);
  food_unlock_level = GamedataValue::readTxtContentInt2List(table, "unlock_level", food_kind_num);
  food_add_exp = GamedataValue::readTxtContentFloat2List(table, "add_value", food_kind_num);
  food_name = GamedataValue::readTxtContentString2List(table, "name", food_kind_num);
}

void GameSaveManager::Read_Indoor_Objects_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  obj_indoor_price = GamedataValue::readTxtContentInt2List(table, "price", indoor_kind_num);
  obj_indoor_name = GamedataValue::readTxtContentString2List(table, "name", indoor_kind_num);
}

void GameSaveManager::Read_Kitchen_Objects_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  obj_kitchroom_price = GamedataValue::readTxtContentInt2List(table, "price", kitchroom_kind_num);
  obj_kitchroom_name = GamedataValue::readTxtContentString2List(table, "name", kitchroom_kind_num);
}

void GameSaveManager::Read_Outdoor_Objects_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  obj_outdoor_price = GamedataValue::readTxtContentInt2List(table, "price", outdoor_kind_num);
  obj_outdoor_name = GamedataValue::readTxtContentString2List(table, "name", outdoor_kind_num);
}

void GameSaveManager::Read_Bathroom_Objects_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  obj_bathroom_price = GamedataValue::readTxtContentInt2List(table, "price", bathroom_kind_num);
  obj_bathroom_name = GamedataValue::readTxtContentString2List(table, "name", bathroom_kind_num);
}

void GameSaveManager::Read_Bedroom_Objects_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  obj_bedroom_price = GamedataValue::readTxtContentInt2List(table, "price", bedroom_kind_num);
  obj_bedroom_name = GamedataValue::readTxtContentString2List(table, "name", bedroom_kind_num);
}
