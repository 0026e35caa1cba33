/*
 * Moves player state between the preference store and the game. Numbers and booleans go through
 * the store on each call, while owned foods and furnishing live in lists that Init loads and the
 * changing methods rewrite as text. Numeric reads pass through Usable, which remembers the value
 * given for an unusable row; numeric writes consult that memory in KeepsStoredRow. The constructor
 * shapes the furnishing lists from the kind counts first, and Init then lays the stored text over
 * them. The same start-up pass fills the table columns shared by the whole process.
 */
#include "GameManager/GameSaveManager.h"

#include <algorithm>
#include <cmath>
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

// These texts are the names of rows in players' saves: with a changed key the old value is no
// longer found, and the read falls back to its default.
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

// Yields one piece more than there are separators, empty ones included: "a,,b" gives three pieces
// and an empty text gives one. Positions therefore stay aligned with group and item numbers. The
// pieces are views into the caller's text, which must outlive them.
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

// Index 0 is the free starting piece, so a new player has a valid choice in every group.
std::vector<int> FirstItems(std::span<const int> kind_num) { return std::vector<int>(kind_num.size(), 0); }

// Item 0 of every group is bought: it is the free starting furniture.
std::vector<std::vector<bool>> StartingFlags(std::span<const int> kind_num) {
  std::vector<std::vector<bool>> flags;
  for (int k : kind_num) {
    // A negative count is raised to 0 before the cast, since as a size_t it would ask for an
    // enormous vector. The check below then keeps an empty group from being indexed.
    std::vector<bool> group(static_cast<size_t>(std::max(k, 0)), false);
    if (!group.empty()) group[0] = true;
    flags.push_back(std::move(group));
  }
  return flags;
}

}  // namespace

// ---- reading and writing values that may not be usable ----

int GameSaveManager::ReadInt(std::string_view key, int def, bool nonNegative) {
  // An int passes through double and back without loss, so one check can serve both number kinds.
  return static_cast<int>(Usable(key, Prefs::GetInt(key, def), def, nonNegative));
}

float GameSaveManager::ReadFloat(std::string_view key, float def, bool nonNegative) {
  return static_cast<float>(Usable(key, Prefs::GetFloat(key, def), def, nonNegative));
}

double GameSaveManager::Usable(std::string_view key, double value, double def, bool nonNegative) {
  // The store has reported a row of another kind or out of range already.
  if (Prefs::HoldsUnusable(key)) return StandIn(key, def);
  // Two repairs are possible here: a value that is not finite becomes the default, while a finite
  // one below 0 becomes 0. A stored coin count of -5 thus reads as 0, not as the default of 100.
  const bool finite = std::isfinite(value);
  if (finite && !(nonNegative && value < 0)) {
    standIns_.erase(std::string(key));
    return value;
  }
  const double used = finite ? 0 : def;
  // The insertion succeeds only for a key not seen before, which limits the warning to one per key
  // however often the value is read.
  if (reportedUnusable_.emplace(key).second)
    Log::Warning(Cat("[GameSaveManager] \"", key, "\" holds ", value, finite ? ", below 0" : ", not a finite number",
                     "; it reads as ", used, " and the stored row is kept"));
  return StandIn(key, used);
}

// Remembers what the caller was given, so that KeepsStoredRow can recognise the same value when it
// is written back.
double GameSaveManager::StandIn(std::string_view key, double value) {
  standIns_[std::string(key)] = value;
  return value;
}

// A value equal to the one read in place of an unusable row is no change of the player's: the
// row stays as it was. Any other value replaces it.
bool GameSaveManager::KeepsStoredRow(std::string_view key, double value) {
  // An entry exists only after a read had to replace the row's value; without one, the write goes
  // ahead. With -5 stored for coins and 0 read, writing 0 leaves -5 in place, while writing 10
  // removes the entry and stores 10. Exact comparison works because int and float both convert to
  // double without rounding.
  auto it = standIns_.find(key);
  if (it == standIns_.end()) return false;
  if (it->second == value) return true;
  standIns_.erase(it);
  return false;
}

void GameSaveManager::WriteInt(std::string_view key, int value) {
  if (!KeepsStoredRow(key, value)) Prefs::SetInt(key, value);
}

void GameSaveManager::WriteFloat(std::string_view key, float value) {
  if (!KeepsStoredRow(key, value)) Prefs::SetFloat(key, value);
}

// Any number other than 0 counts as true, negative ones included, because the read does not ask
// for a value of 0 or more.
bool GameSaveManager::ReadBool(std::string_view key, bool def) { return ReadInt(key, def ? 1 : 0, false) != 0; }
// Going through WriteInt gives booleans the same protection: an unusable row that read as true
// stays until false is written.
void GameSaveManager::WriteBool(std::string_view key, bool value) { WriteInt(key, value ? 1 : 0); }

// The kind counts are declared after the lists they shape, so the lists are made here.
GameSaveManager::GameSaveManager() {
  // These are the values of a new player. The start-up readers change only what the stored text
  // covers, so a missing key or a short list leaves the rest as set here.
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
  // Set before the loading starts, so that any further call returns at once. InitFood appends to
  // foodCurrent, and a second pass would join each entry with itself and double its count.
  IsInit = true;
  Log::Info("=====Init Game Data=====");
  // Can run ahead of ReadExcel because foods are checked against food_kind_num, which the object
  // holds from construction, and not against the loaded columns.
  InitFood();
  ReadExcel();
  is_first_loading = true;
  // Each call must name the key, list and kind counts of one room, as the counts decide which
  // stored indexes are accepted.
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

void GameSaveManager::SaveCurrentLevel(int level) { WriteInt(kCurrentLevel, level); }
// Levels and scene ids below 0 are returned as stored; only experience and coins are held at 0 or
// more.
int GameSaveManager::getCurrentLevel() { return ReadInt(kCurrentLevel, 1, false); }
void GameSaveManager::SaveCurrentSceneId(int sceneId) { WriteInt(kCurrentSceneId, sceneId); }
int GameSaveManager::getCurrentSceneId() { return ReadInt(kCurrentSceneId, 1, false); }
void GameSaveManager::SaveCurrentExp(float exp) { WriteFloat(kCurrentExp, exp); }
float GameSaveManager::getCurrentExp() { return ReadFloat(kCurrentExp, 0.0f, true); }
void GameSaveManager::SaveCurrentCoin(int coin) { WriteInt(kCurrentCoin, coin); }
// The 100 is the starting purse for a player with no stored coins. A stored 0 is an ordinary value
// and stays 0.
int GameSaveManager::getCurrentCoin() { return ReadInt(kCurrentCoin, 100, true); }
void GameSaveManager::SavePlayerName(std::string_view name) { Prefs::SetString(kPlayerName, name); }
std::string GameSaveManager::getPLayerName() { return Prefs::GetString(kPlayerName, "Pemmo"); }
void GameSaveManager::SaveExitTime(std::string_view time) { Prefs::SetString(kExitGameTime, time); }
// The default holds no "-", so ExitTimeStamp::Parse turns it into no stamp instead of a false
// moment.
std::string GameSaveManager::getExitTime() { return Prefs::GetString(kExitGameTime, " "); }

// The five need values share one rule: negative numbers pass through in both directions, and a
// value that is not finite reads as 0.
void GameSaveManager::SavePetDataDefult(float value) { WriteFloat(kPetDefault, value); }
float GameSaveManager::getPetDataDefult() { return ReadFloat(kPetDefault, 0.0f, false); }
void GameSaveManager::SavePetDataEat(float value) { WriteFloat(kPetEat, value); }
float GameSaveManager::getPetDataEat() { return ReadFloat(kPetEat, 0.0f, false); }
void GameSaveManager::SavePetDataSleep(float value) { WriteFloat(kPetSleep, value); }
float GameSaveManager::getPetDataSleep() { return ReadFloat(kPetSleep, 0.0f, false); }
void GameSaveManager::SavePetDataHappy(float value) { WriteFloat(kPetHappy, value); }
float GameSaveManager::getPetDataHappy() { return ReadFloat(kPetHappy, 0.0f, false); }
void GameSaveManager::SavePetDataPee(float value) { WriteFloat(kPetPee, value); }
float GameSaveManager::getPetDataPee() { return ReadFloat(kPetPee, 0.0f, false); }
void GameSaveManager::SavePetIsSleep(bool is_sleep) { WriteBool(kPetIsSleep, is_sleep); }
bool GameSaveManager::getPetIsSleep() { return ReadBool(kPetIsSleep, false); }

void GameSaveManager::SaveIsMusic(bool on) { WriteBool(kIsMusic, on); }
// Music and sound are on until the player turns them off, whereas recording and the loaded-name
// flag start as false.
bool GameSaveManager::GetIsMusic() { return ReadBool(kIsMusic, true); }
void GameSaveManager::SaveIsSound(bool on) { WriteBool(kIsSound, on); }
bool GameSaveManager::GetIsSound() { return ReadBool(kIsSound, true); }
void GameSaveManager::SaveIsRecording(bool on) { WriteBool(kIsRecording, on); }
bool GameSaveManager::GetIsRecording() { return ReadBool(kIsRecording, false); }
void GameSaveManager::SaveIsLoadName(bool loaded) { WriteBool(kIsLoadName, loaded); }
bool GameSaveManager::GetIsLoadName() { return ReadBool(kIsLoadName, false); }

// ---- owned foods ----

// Only entries that a later AddCurrentFood can count with, and that name a food of the table,
// are kept; a damaged one is dropped (and so left out of the next write) rather than carried along.
// An entry is kept in the form the game writes ("1_0+2"): one written otherwise (" 01_0+2") is
// rewritten, and joins an earlier entry of the same food, so that eating always finds it.
void GameSaveManager::InitFood() {
  // The entries below are views into this text, so it has to stay alive for the whole loop.
  const std::string text = Prefs::GetString(kCurrentFood, "");
  if (text.empty()) return;
  for (std::string_view entry : Split(text, ',')) {
    size_t plus = entry.find('+');
    int count = 0;
    std::optional<FoodId> id;
    // The order of the tests matters: the later ones cut the entry at plus, which is meaningful
    // only once a "+" has been found. Each failing test drops that entry alone and the loop goes
    // on with the next.
    if (plus == std::string_view::npos) {
      Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" has no count; it is dropped"));
    } else if (!IsFoodId(entry.substr(0, plus))) {
      Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" names no food of the table; it is dropped"));
    } else if (!TextNumber::TryParseInt(entry.substr(plus + 1), count)) {
      Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" has a count that is not a whole number; it is dropped"));
    } else if (count <= 0) {
      Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" has a count of ", count, "; it is dropped"));
    } else if ((id = FoodId::Parse(entry.substr(0, plus)))) {
      // Building the name from the parsed numbers gives each food a single spelling, which is what
      // the comparison below and the lookup in AddCurrentFood depend on.
      const std::string name = id->ToString();
      const std::string own = Cat(name, "+", count);
      auto same = std::find_if(foodCurrent.begin(), foodCurrent.end(),
                               [&](const std::string& e) { return e.substr(0, e.find('+')) == name; });
      if (same != foodCurrent.end()) {
        // Entries already in the list passed the count test above, so this parse yields a count
        // above 0.
        int earlier = 0;
        TextNumber::TryParseInt(std::string_view(*same).substr(same->find('+') + 1), earlier);
        // The sum is formed in 64 bits and capped at the largest int, so that the joined count can
        // still be parsed as an int later. "1_0+2,1_0+3" ends as the single entry "1_0+5".
        const long long sum = std::min<long long>(static_cast<long long>(earlier) + count, std::numeric_limits<int>::max());
        Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" joins the earlier entry of ", name));
        *same = Cat(name, "+", sum);
      } else {
        // The corrected list exists only in memory at this point; the store receives it when
        // AddCurrentFood next saves.
        if (own != entry) Log::Warning(Cat("[GameSaveManager] the owned food \"", entry, "\" reads as \"", own, "\""));
        foodCurrent.push_back(own);
      }
    }
  }
}

// Parse has already refused negative parts, and the category is compared before it is used as an
// index. With 4 items in group 0, "0_3" is accepted and "0_4" is not; "7_6" is the last food of
// the last group.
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
  // At most one entry is changed, because the loop returns after the first match.
  for (size_t i = 0; i < foodCurrent.size(); ++i) {
    const std::string& entry = foodCurrent[i];
    size_t plus = entry.find('+');
    std::string_view namePart = std::string_view(entry).substr(0, plus);
    // Looks for the stored name inside the given one, so a differently written id such as " 1_0"
    // still finds "1_0". With the header's groups of at most 8, ids in the game's own form have
    // one digit on each side, and none of them contains another.
    if (name.find(namePart) == std::string_view::npos) continue;
    int count = 0;
    TextNumber::TryParseInt(std::string_view(entry).substr(plus + 1), count);  // checked when read
    // Widened before adding so that the sum cannot overflow, then capped at the largest int.
    const long long next = std::min<long long>(static_cast<long long>(count) + num, std::numeric_limits<int>::max());
    // Taking more than is owned removes the entry: "0_1+2" with -3 gives -1, and the food is gone.
    // Erasing ends the life of what entry and namePart refer to, so neither may be used after this
    // point.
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
  // A first purchase goes to the end, which keeps the list in order of purchase.
  foodCurrent.push_back(Cat(name, "+", num));
  SaveFood();
}

// Writes the whole list each time. When the last food is gone the stored text is empty, which
// InitFood reads as no foods.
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
  // The negative test comes first because the cast to size_t would turn -1 into a huge index. The
  // room text serves the warning only.
  if (bigtag < 0 || bigtag >= static_cast<int>(list.size())) {
    Log::Warning(Cat("[GameSaveManager] ", room, " has no furniture group ", bigtag, "; reading item 0"));
    return 0;
  }
  return list[static_cast<size_t>(bigtag)];
}

void GameSaveManager::SaveResObj(std::vector<int>& list, std::span<const int> kind_num, std::string_view key,
                                 int bigtag, int smalltag) {
  // Both sizes are tested because InitStartData can make the list longer than the kind counts; a
  // group without a count has no known items and is refused. In the kitchen, group 1 has 2 items,
  // so item 1 can be chosen and item 2 cannot.
  if (bigtag < 0 || bigtag >= static_cast<int>(list.size()) || bigtag >= static_cast<int>(kind_num.size()) ||
      smalltag < 0 || smalltag >= kind_num[static_cast<size_t>(bigtag)]) {
    Log::Warning(Cat("[GameSaveManager] ", key, ": there is no item ", smalltag, " in group ", bigtag, "; nothing is saved"));
    return;
  }
  // Memory is changed first, since SaveData writes the list as it stands, and the other groups'
  // choices are written along with it.
  list[static_cast<size_t>(bigtag)] = smalltag;
  SaveData(key, list);
}

bool GameSaveManager::GetResIsBuy(const std::vector<std::vector<bool>>& list, int bigtag, int smalltag,
                                  std::string_view room) {
  // The bounds come from the flag lists themselves and not from the kind counts, so items appended
  // by InitBuyStartData can be asked about too.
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
  // Only the flag changes here. Choosing the item is a separate call to SaveResObj, and neither of
  // the two checks the other.
  list[static_cast<size_t>(bigtag)][static_cast<size_t>(smalltag)] = is_buy;
  SaveDataIsBuy(key, list);
}

int GameSaveManager::GetIndoorResObj(int bigtag) { return GetResObj(IndoorObjRes, bigtag, "the living room"); }
int GameSaveManager::GetKitchenResObj(int bigtag) { return GetResObj(KitchObjRes, bigtag, "the kitchen"); }
int GameSaveManager::GetBedroomResObj(int bigtag) { return GetResObj(BedObjRes, bigtag, "the bedroom"); }
int GameSaveManager::GetBathRoomResObj(int bigtag) { return GetResObj(BathObjRes, bigtag, "the bathroom"); }

// The list, the counts and the key must belong to the same room; a mixed set would check against
// one room and overwrite the saved choices of another.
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

// Takes no kind counts, because the inner lists already carry the size of each group.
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

// The position in the text is the group number, so groups still at item 0 are written as well;
// leaving one out would shift all that follow.
void GameSaveManager::SaveData(std::string_view key, const std::vector<int>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(list[i]);
  }
  Prefs::SetString(key, text);
}

// The words are matched exactly when read back, so their spelling and capitals are part of the
// save format. A new kitchen, with groups of 3, 2 and 3, is written as
// "True,False,False_True,False_True,False,False".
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
    // A text with more pieces than groups makes the list grow, but the extra values are not taken
    // over. For the kitchen's groups of 3, 2 and 3, "1,5,2,4" becomes 1, 0, 2, 0: group 1 has no
    // item 5, and the fourth piece only adds a 0.
    if (i >= list.size()) {
      list.push_back(0);
      continue;
    }
    int value = 0;
    if (!TextNumber::TryParseInt(pieces[i], value)) {
      Log::Warning(Cat("[GameSaveManager] ", key, ": \"", pieces[i], "\" for group ", i, " is not a whole number; it reads as 0"));
      // Falling back to item 0 keeps the damage to one group; the remaining pieces are still read
      // at their own positions.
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
  // Stops at the shorter of the two: surplus groups in the text are ignored, and groups missing
  // from it keep their starting flags.
  for (size_t g = 0; g < groups.size() && g < list.size(); ++g) {
    std::vector<bool>& flags = list[g];
    // Taken before the loop because flags can grow inside it. Measured against the growing size, a
    // second surplus piece would no longer be told apart by the original group size.
    const size_t size = flags.size();
    const std::vector<std::string_view> pieces = Split(groups[g], ',');
    for (size_t i = 0; i < pieces.size(); ++i) {
      // Item 0 is bought whatever the text says, and any other word than "True" counts as not
      // bought. Pieces past the group's size are appended as not bought, so "True,True,True" for a
      // group of 2 gives true, true, false.
      if (i < size)
        flags[i] = i == 0 || pieces[i] == "True";
      else
        flags.push_back(false);
    }
  }
}

// ---- tables ----

void GameSaveManager::ReadExcel() {
  // The readers do not depend on one another's results. Each needs only its table and the kind
  // counts, so their order is free.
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
  // A failed read becomes a table with the right name and no rows, which lets the readers below
  // run without a special case.
  std::optional<GamedataValue::Table> table = GamedataValue::readTxt(name);
  return table ? std::move(*table) : GamedataValue::Table{std::string(name), {}};
}


// Coins and experience in a table below 0 would pay the player for nothing: reported, read as 0.
void NonNegative(std::vector<int>& column, std::string_view table, std::string_view name) {
  // Rows are reported from 1, so the first entry of the column is named as data row 1.
  for (size_t row = 0; row < column.size(); ++row) {
    if (column[row] >= 0) continue;
    Log::Warning(Cat("[tables] ", table, ", data row ", row + 1, ": \"", name, "\" is ", column[row], ", below 0; it reads as 0"));
    column[row] = 0;
  }
}

void NonNegative(std::vector<std::vector<int>>& groups, std::string_view table, std::string_view name) {
  size_t row = 0;
  for (std::vector<int>& group : groups)
    for (int& value : group) {
      // Counts across all groups, and before the early continue, so the warning gives the row in
      // the uncut table. With groups of 3, 7 and 5, item 1 of group 1 is data row 5: three rows of
      // group 0, then the second of group 1.
      ++row;
      if (value >= 0) continue;
      Log::Warning(Cat("[tables] ", table, ", data row ", row, ": \"", name, "\" is ", value, ", below 0; it reads as 0"));
      value = 0;
    }
}

}  // namespace

void GameSaveManager::Read_Level_Exp_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  // The columns are built and corrected as locals and only then moved into the shared ones, so no
  // negative value ever appears in those.
  std::vector<int> maxExp = GamedataValue::readTxtContentInt(table, "MaxExp");
  std::vector<int> statusExp = GamedataValue::readTxtContentInt(table, "Exp");
  std::vector<int> reward = GamedataValue::readTxtContentInt(table, "reward");
  NonNegative(maxExp, name, "MaxExp");
  NonNegative(statusExp, name, "Exp");
  NonNegative(reward, name, "reward");
  Level_exp = std::move(maxExp);
  Status_Exp = std::move(statusExp);
  Level_Reward = std::move(reward);
}

void GameSaveManager::Read_Food_Table(std::string_view name) {
  const GamedataValue::Table table = LoadTable(name);
  // The cut follows food_kind_num for all four columns, so one group and item pair addresses the
  // same food in each of them.
  std::vector<std::vector<int>> price = GamedataValue::readTxtContentInt2List(table, "price", food_kind_num);
  NonNegative(price, name, "price");
  food_price = std::move(price);
  // Unlock levels and added values are taken as read; the test for values below 0 covers prices
  // only.
  food_unlock_level = GamedataValue::readTxtContentInt2List(table, "unlock_level", food_kind_num);
  food_add_exp = GamedataValue::readTxtContentFloat2List(table, "add_value", food_kind_num);
  food_name = GamedataValue::readTxtContentString2List(table, "name", food_kind_num);
}

// The five room tables share one shape: a price and a name per item, cut into the room's groups.
void GameSaveManager::ReadRoomTable(std::string_view name, std::span<const int> kind_num,
                                    engine::ProcessStatic<std::vector<std::vector<int>>>& price,
                                    engine::ProcessStatic<std::vector<std::vector<std::string>>>& names) {
  const GamedataValue::Table table = LoadTable(name);
  // The price and the name are cut by the same counts, which keeps an item's two entries at the
  // same group and index.
  std::vector<std::vector<int>> prices = GamedataValue::readTxtContentInt2List(table, "price", kind_num);
  NonNegative(prices, name, "price");
  price = std::move(prices);
  names = GamedataValue::readTxtContentString2List(table, "name", kind_num);
}

// The counts passed here are also the ones that shape the room's chosen and bought lists, so a
// price can be looked up with the same group and item numbers.
void GameSaveManager::Read_Indoor_Objects_Table(std::string_view name) {
  ReadRoomTable(name, indoor_kind_num, obj_indoor_price, obj_indoor_name);
}
void GameSaveManager::Read_Kitchen_Objects_Table(std::string_view name) {
  ReadRoomTable(name, kitchroom_kind_num, obj_kitchroom_price, obj_kitchroom_name);
}
// The outdoor table supplies prices and names only; this class keeps no chosen or bought lists for
// it. Its five groups of 10 cover 50 rows.
void GameSaveManager::Read_Outdoor_Objects_Table(std::string_view name) {
  ReadRoomTable(name, outdoor_kind_num, obj_outdoor_price, obj_outdoor_name);
}
void GameSaveManager::Read_Bathroom_Objects_Table(std::string_view name) {
  ReadRoomTable(name, bathroom_kind_num, obj_bathroom_price, obj_bathroom_name);
}
void GameSaveManager::Read_Bedroom_Objects_Table(std::string_view name) {
  ReadRoomTable(name, bedroom_kind_num, obj_bedroom_price, obj_bedroom_name);
}
