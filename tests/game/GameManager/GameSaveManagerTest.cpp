#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "game/GameFixture.h"
#include "GameManager/GameSaveManager.h"
#include "Utilities/GamedataValue.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"

using engine::LogLevel;
using engine::Prefs;
using Flags = std::vector<std::vector<bool>>;

namespace {

class GameSaveManagerTest : public gametest::GameTest {
 protected:
  GameSaveManager& Manager() {
    GameSaveManager* m = GameSaveManager::Instance();
    EXPECT_NE(m, nullptr);
    m->Init();
    return *m;
  }
};

Flags StartFlags(const std::vector<int>& kinds) {
  Flags flags;
  for (int k : kinds) {
    std::vector<bool> g(static_cast<size_t>(k), false);
    g[0] = true;
    flags.push_back(g);
  }
  return flags;
}

}  // namespace

// A first start with an empty store reads every default at once.
TEST_F(GameSaveManagerTest, FirstStartReadsEveryDefault) {
  GameSaveManager& m = Manager();
  using Value = std::variant<int, float, bool, std::string>;
  struct Case {
    const char* what;
    std::function<Value()> read;
    Value expected;
  };
  const Case cases[] = {
      {"level", [&] { return Value(m.getCurrentLevel()); }, 1},
      {"room id", [&] { return Value(m.getCurrentSceneId()); }, 1},
      {"experience", [&] { return Value(m.getCurrentExp()); }, 0.0f},
      {"coins", [&] { return Value(m.getCurrentCoin()); }, 100},
      {"name", [&] { return Value(m.getPLayerName()); }, std::string("Pemmo")},
      {"exit time", [&] { return Value(m.getExitTime()); }, std::string(" ")},
      {"default need", [&] { return Value(m.getPetDataDefult()); }, 0.0f},
      {"eat need", [&] { return Value(m.getPetDataEat()); }, 0.0f},
      {"sleep need", [&] { return Value(m.getPetDataSleep()); }, 0.0f},
      {"happy need", [&] { return Value(m.getPetDataHappy()); }, 0.0f},
      {"pee need", [&] { return Value(m.getPetDataPee()); }, 0.0f},
      {"asleep", [&] { return Value(m.getPetIsSleep()); }, false},
      {"music", [&] { return Value(m.GetIsMusic()); }, true},
      {"sound", [&] { return Value(m.GetIsSound()); }, true},
      {"recording", [&] { return Value(m.GetIsRecording()); }, false},
      {"name given", [&] { return Value(m.GetIsLoadName()); }, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;

  EXPECT_TRUE(m.GetCurrentFood().empty());
  EXPECT_EQ(m.IndoorObjRes, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(m.KitchObjRes, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(m.BedObjRes, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(m.BathObjRes, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(m.IndoorObjIsBuy, StartFlags({3, 7, 5}));
  EXPECT_EQ(m.KitchObjIsBuy, StartFlags({3, 2, 3}));
  EXPECT_EQ(m.BedObjIsBuy, StartFlags({3, 1, 2, 3}));
  EXPECT_EQ(m.BathObjIsBuy, StartFlags({3, 2, 2, 3}));
  EXPECT_TRUE(m.is_first_loading);
  EXPECT_FALSE(h().Log().Contains(LogLevel::Warning, "")) << "an empty store is not damaged";
  EXPECT_FALSE(h().Log().Contains(LogLevel::Error, ""));
}

// Every key is written under its name and type: booleans as 1 and 0.
TEST_F(GameSaveManagerTest, WritesGoToTheirKeys) {
  GameSaveManager& m = Manager();
  m.SaveCurrentLevel(7);
  m.SaveCurrentSceneId(5);
  m.SaveCurrentExp(12.5f);
  m.SaveCurrentCoin(250);
  m.SavePlayerName("Rex");
  m.SaveExitTime("3-296130");
  m.SavePetDataDefult(1);
  m.SavePetDataEat(2);
  m.SavePetDataSleep(3);
  m.SavePetDataHappy(4);
  m.SavePetDataPee(5);
  m.SavePetIsSleep(true);
  m.SaveIsMusic(false);
  m.SaveIsSound(false);
  m.SaveIsRecording(true);
  m.SaveIsLoadName(true);
  auto& store = h().Prefs();
  EXPECT_EQ(store.GetInt("GameData_current_level"), 7);
  EXPECT_EQ(store.GetInt("GameData_current_scene_id"), 5);
  EXPECT_FLOAT_EQ(store.GetFloat("GameData_current_exp"), 12.5f);
  EXPECT_EQ(store.GetInt("GameData_current_coin"), 250);
  EXPECT_EQ(store.GetString("GameData_PlayerName"), "Rex");
  EXPECT_EQ(store.GetString("GameData_ExitGameTime"), "3-296130");
  EXPECT_FLOAT_EQ(store.GetFloat("PetData_pet_data_default"), 1);
  EXPECT_FLOAT_EQ(store.GetFloat("PetData_pet_data_eat"), 2);
  EXPECT_FLOAT_EQ(store.GetFloat("PetData_pet_data_sleep"), 3);
  EXPECT_FLOAT_EQ(store.GetFloat("PetData_pet_data_happy"), 4);
  EXPECT_FLOAT_EQ(store.GetFloat("PetData_pet_data_pee"), 5);
  EXPECT_EQ(store.GetInt("PetData_pet_is_sleep", -1), 1);
  EXPECT_EQ(store.GetInt("GameData_Is_Music", -1), 0);
  EXPECT_EQ(store.GetInt("GameData_Is_Sound", -1), 0);
  EXPECT_EQ(store.GetInt("GameData_IsRecording", -1), 1);
  EXPECT_EQ(store.GetInt("GameData_Is_Load_Name", -1), 1);
  // Any integer but 0 reads as true.
  Prefs::SetInt("GameData_Is_Music", 2);
  EXPECT_TRUE(m.GetIsMusic());
}

// The owned-food list counts per FoodId in first-bought order and drops a food at 0.
TEST_F(GameSaveManagerTest, OwnedFoodListKeepsCounts) {
  struct Step {
    const char* name;
    int num;
  };
  struct Case {
    std::vector<Step> steps;
    std::string stored;
  };
  const Case cases[] = {
      {{{"2_3", 1}, {"2_3", 1}}, "2_3+2"},
      {{{"2_3", 1}, {"2_3", 1}, {"2_3", -1}, {"2_3", -1}}, ""},
      {{{"0_1", 1}, {"2_3", 1}}, "0_1+1,2_3+1"},
      {{{"0_1", 1}, {"2_3", 1}, {"0_1", 1}, {"0_1", -2}, {"0_1", 1}}, "2_3+1,0_1+1"},
      {{{"7_6", 3}, {"7_6", -1}}, "7_6+2"},
      {{{"1_1", 2147483647}, {"1_1", 5}}, "1_1+2147483647"},  // a count stops at the largest int
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    GameSaveManager& m = Manager();
    m.foodCurrent.clear();
    Prefs::DeleteKey("GameData_current_food");
    for (const Step& s : c.steps) m.AddCurrentFood(s.name, s.num);
    EXPECT_EQ(Prefs::GetString("GameData_current_food", "?"), c.stored);
  }
  EXPECT_FALSE(h().Log().Contains(LogLevel::Warning, ""));
}

// Taking away a food that is not owned, or a name that would break the list, changes nothing.
TEST_F(GameSaveManagerTest, OwnedFoodListRefusesWhatWouldDamageIt) {
  GameSaveManager& m = Manager();
  m.AddCurrentFood("1_1", 2);
  m.AddCurrentFood("3_0", -1);
  m.AddCurrentFood("1_2,5_5", 1);
  m.AddCurrentFood("1_2+5", 1);
  m.AddCurrentFood("", 1);
  m.AddCurrentFood("8_0", 1);  // eight groups: 0 to 7
  m.AddCurrentFood("0_4", 1);  // group 0 has four foods
  m.AddCurrentFood("apple", 1);
  EXPECT_EQ(m.GetCurrentFood(), (std::vector<std::string>{"1_1+2"}));
  EXPECT_EQ(Prefs::GetString("GameData_current_food"), "1_1+2");
  EXPECT_TRUE(h().Log().Contains(LogLevel::Warning, "\"3_0\" is not owned"));
  EXPECT_EQ(h().Log().Count("is not a food id"), 6);
}

// Stored owned-food entries without a count, with a count that is not a whole number or is 0
// or less, or naming no food of the table, are dropped with a warning naming them; the next
// write leaves them out.
TEST_F(GameSaveManagerTest, DamagedOwnedFoodEntriesAreDropped) {
  Prefs::SetString("GameData_current_food", "1_2+3,0_0,2_1+x,3_3+0,4_4+-2,6_1+1.5,,+2,8_0+1,0_4+1,5_5+1");
  GameSaveManager& m = Manager();
  EXPECT_EQ(m.GetCurrentFood(), (std::vector<std::string>{"1_2+3", "5_5+1"}));
  for (const char* bad : {"\"0_0\"", "\"2_1+x\"", "\"3_3+0\"", "\"4_4+-2\"", "\"6_1+1.5\"", "\"\"", "\"+2\"", "\"8_0+1\"", "\"0_4+1\""})
    EXPECT_TRUE(h().Log().Contains(LogLevel::Warning, bad)) << bad;
  EXPECT_EQ(Prefs::GetString("GameData_current_food"), "1_2+3,0_0,2_1+x,3_3+0,4_4+-2,6_1+1.5,,+2,8_0+1,0_4+1,5_5+1")
      << "reading writes nothing";
  m.AddCurrentFood("5_5", 1);
  EXPECT_EQ(Prefs::GetString("GameData_current_food"), "1_2+3,5_5+2");
}

// Chosen items: pieces that are not whole numbers, or that name no item of their group, read as
// 0 (the latter with a warning); a longer list grows, a shorter one keeps the defaults.
TEST_F(GameSaveManagerTest, ChosenItemTextsReadSafely) {
  struct Case {
    std::string stored;
    std::vector<int> kitchen;  // kinds 3, 2, 3
    int warnings;
  };
  const Case cases[] = {
      {"2,x", {2, 0, 0}, 1},
      {"2,1,2", {2, 1, 2}, 0},
      {"1", {1, 0, 0}, 0},
      {"-1,2,3", {0, 0, 0}, 3},
      {" 2 ,+1,0", {2, 1, 0}, 0},
      {"0,1,2,5", {0, 1, 2, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::vector<int> list{0, 0, 0};
    const int kinds[] = {3, 2, 3};
    Prefs::SetString("GameData_KitchObjRes", c.stored);
    h().Log().Clear();
    GameSaveManager::InitStartData("GameData_KitchObjRes", list, kinds);
    EXPECT_EQ(list, c.kitchen);
    EXPECT_EQ(h().Log().Count("GameData_KitchObjRes"), c.warnings);
  }
}

// Bought flags: "True" is bought, anything else not, item 0 always; missing groups and items
// keep their defaults and extra items grow the group.
TEST_F(GameSaveManagerTest, BoughtFlagTextsReadSafely) {
  struct Case {
    std::string stored;
    Flags kitchen;  // kinds 3, 2, 3
  };
  const Case cases[] = {
      {"True,True,False_True,True_True,False,True", {{true, true, false}, {true, true}, {true, false, true}}},
      {"False,true,True", {{true, false, true}, {true, false}, {true, false, false}}},
      {"True,False,False_False,True,True,True", {{true, false, false}, {true, true, false, false}, {true, false, false}}},
      {"True_True_True_True,True", {{true, false, false}, {true, false}, {true, false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Flags list = StartFlags({3, 2, 3});
    Prefs::SetString("GameData_KitchObjIsBuy", c.stored);
    GameSaveManager::InitBuyStartData("GameData_KitchObjIsBuy", list);
    EXPECT_EQ(list, c.kitchen);
  }
}

// The owned-food, chosen-item and bought-flag lists are written in their formats and read back
// by a new process over the same store.
TEST_F(GameSaveManagerTest, ListsSurviveARestart) {
  {
    GameSaveManager& m = Manager();
    m.AddCurrentFood("0_1", 1);
    m.AddCurrentFood("2_3", 2);
    m.SaveIndoorResIsBuy(1, 3, true);
    m.SaveIndoorResObj(1, 3);
    m.SaveKitchenResObj(2, 2);
    m.SaveBedroomResObj(0, 1);
    m.SaveBathRoomResObj(3, 2);
    m.SaveKitchenRoomIsBuy(1, 1, true);
    m.SaveBedRoomIsBuy(0, 2, true);
    m.SaveBathRoomIsBuy(3, 2, true);
    m.SaveBathRoomIsBuy(3, 1, true);
    m.SaveBathRoomIsBuy(3, 1, false);
    m.is_first_loading = false;
  }
  EXPECT_EQ(Prefs::GetString("GameData_current_food"), "0_1+1,2_3+2");
  EXPECT_EQ(Prefs::GetString("GameData_IndoorObjIsBuy"),
            "True,False,False_True,False,False,True,False,False,False_True,False,False,False,False");
  EXPECT_EQ(Prefs::GetString("GameData_IndoorObjRes"), "0,3,0");
  EXPECT_EQ(Prefs::GetString("GameData_KitchObjRes"), "0,0,2");
  EXPECT_EQ(Prefs::GetString("GameData_BedObjRes"), "1,0,0,0");
  EXPECT_EQ(Prefs::GetString("GameData_BathObjRes"), "0,0,0,2");
  EXPECT_EQ(Prefs::GetString("GameData_KitchObjIsBuy"), "True,False,False_True,True_True,False,False");
  EXPECT_EQ(Prefs::GetString("GameData_BedObjIsBuy"), "True,False,True_True_True,False_True,False,False");
  EXPECT_EQ(Prefs::GetString("GameData_BathObjIsBuy"), "True,False,False_True,False_True,False_True,False,True");
  engine::Ref<GameSaveManager> before = GameSaveManager::Instance();

  h().Restart();
  EXPECT_FALSE(before) << "the old instance went with its process";
  EXPECT_FALSE(GameSaveManager::IsInit.get());
  EXPECT_TRUE(GameSaveManager::Level_exp.get().empty()) << "the tables are read again in the new process";

  GameSaveManager& m = Manager();
  EXPECT_EQ(h().Log().Count("=====Init Game Data====="), 2);
  EXPECT_TRUE(m.is_first_loading);
  EXPECT_EQ(m.GetCurrentFood(), (std::vector<std::string>{"0_1+1", "2_3+2"}));
  EXPECT_EQ(m.IndoorObjRes, (std::vector<int>{0, 3, 0}));
  EXPECT_EQ(m.GetIndoorResObj(1), 3);
  EXPECT_EQ(m.GetKitchenResObj(2), 2);
  EXPECT_EQ(m.GetBedroomResObj(0), 1);
  EXPECT_EQ(m.GetBathRoomResObj(3), 2);
  Flags indoor = StartFlags({3, 7, 5});
  indoor[1][3] = true;
  EXPECT_EQ(m.IndoorObjIsBuy, indoor);
  EXPECT_TRUE(m.GetIndoorResIsBuy(1, 3));
  EXPECT_FALSE(m.GetIndoorResIsBuy(1, 2));
  EXPECT_TRUE(m.GetKitchenRoomResItBuy(1, 1));
  EXPECT_TRUE(m.GetBedRoomResItBuy(0, 2));
  EXPECT_TRUE(m.GetBathRoomResItBuy(3, 2));
  EXPECT_FALSE(m.GetBathRoomResItBuy(3, 1));
  EXPECT_FALSE(GameSaveManager::Level_exp.get().empty());
  m.AddCurrentFood("2_3", -2);
  EXPECT_EQ(Prefs::GetString("GameData_current_food"), "0_1+1");
}

// Group and item indices outside the room are refused with a warning and change nothing.
TEST_F(GameSaveManagerTest, FurnishingIndicesOutsideTheRoomAreRefused) {
  GameSaveManager& m = Manager();
  m.SaveKitchenResObj(1, 2);    // group 1 has 2 items
  m.SaveKitchenResObj(3, 0);    // no group 3
  m.SaveIndoorResObj(-1, 0);
  m.SaveBedRoomIsBuy(1, 1, true);  // group 1 has 1 item
  EXPECT_EQ(m.GetBathRoomResObj(4), 0);
  EXPECT_FALSE(m.GetKitchenRoomResItBuy(0, 3));
  EXPECT_FALSE(m.GetIndoorResIsBuy(-1, 0));
  EXPECT_EQ(h().Log().Count("[GameSaveManager]"), 7);
  EXPECT_FALSE(Prefs::HasKey("GameData_KitchObjRes"));
  EXPECT_FALSE(Prefs::HasKey("GameData_IndoorObjRes"));
  EXPECT_FALSE(Prefs::HasKey("GameData_BedObjIsBuy"));
  EXPECT_EQ(m.KitchObjRes, (std::vector<int>{0, 0, 0}));
}

// Init, called by the progress holder, the loading screen and the room controller, runs once.
TEST_F(GameSaveManagerTest, InitRunsOncePerProcess) {
  GameSaveManager* m = GameSaveManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(GameSaveManager::IsInit.get());
  m->Init();
  m->is_first_loading = false;
  m->AddCurrentFood("1_1", 1);
  m->Init();
  GameSaveManager::Instance()->Init();
  EXPECT_EQ(h().Log().Count("=====Init Game Data====="), 1);
  EXPECT_TRUE(GameSaveManager::IsInit.get());
  EXPECT_FALSE(m->is_first_loading) << "a later Init leaves the catch-up flag alone";
  EXPECT_EQ(m->GetCurrentFood(), (std::vector<std::string>{"1_1+1"})) << "a later Init reads nothing again";
}

// The tables fill the static columns; missing tables are logged by name and still give groups
// of the sizes of the kind counts.
TEST_F(GameSaveManagerTest, MissingTablesLeaveShapedDefaults) {
  engine::Resources::SetContentRoots({});
  GameSaveManager& m = Manager();
  EXPECT_EQ(h().Log().Count("[Levels] level data is null!"), 7);
  for (const std::string* name :
       {&GamedataValue::table_level_exp, &GamedataValue::table_food, &GamedataValue::table_indoor_objects,
        &GamedataValue::table_kitchen_objects, &GamedataValue::table_outdoor_objects,
        &GamedataValue::table_bathroom_objects, &GamedataValue::table_bedroom_objects})
    EXPECT_TRUE(h().Log().Contains(LogLevel::Error, "\"" + *name + "\" is missing")) << *name;
  EXPECT_TRUE(GameSaveManager::Level_exp.get().empty());
  auto sizes = [](const auto& groups) {
    std::vector<int> n;
    for (const auto& g : groups) n.push_back(static_cast<int>(g.size()));
    return n;
  };
  EXPECT_EQ(sizes(GameSaveManager::food_price.get()), m.food_kind_num);
  EXPECT_EQ(sizes(GameSaveManager::food_add_exp.get()), m.food_kind_num);
  EXPECT_EQ(sizes(GameSaveManager::food_name.get()), m.food_kind_num);
  EXPECT_EQ(sizes(GameSaveManager::obj_outdoor_name.get()), m.outdoor_kind_num);
  EXPECT_EQ(sizes(GameSaveManager::obj_bedroom_price.get()), m.bedroom_kind_num);
  EXPECT_EQ(GameSaveManager::food_price.get()[7][6], 0);
  EXPECT_EQ(GameSaveManager::food_name.get()[0][0], "");
}

// A food table of 60 data rows reads its first 59, group by group.
TEST_F(GameSaveManagerTest, FoodTableReadsTheFirst59Rows) {
  std::string text = "price,unlock_level,add_value,name\r\n";
  for (int r = 0; r < 60; ++r) text += std::to_string(r) + "," + std::to_string(r + 1) + ",0.25,n" + std::to_string(r) + "\r\n";
  engine::Resources::RegisterText(GamedataValue::table_food, text);
  GameSaveManager& m = Manager();
  const auto& price = GameSaveManager::food_price.get();
  ASSERT_EQ(price.size(), 8u);
  int row = 0;
  for (size_t c = 0; c < price.size(); ++c) {
    ASSERT_EQ(static_cast<int>(price[c].size()), m.food_kind_num[c]);
    for (size_t i = 0; i < price[c].size(); ++i, ++row) {
      EXPECT_EQ(price[c][i], row);
      EXPECT_EQ(GameSaveManager::food_unlock_level.get()[c][i], row + 1);
      EXPECT_FLOAT_EQ(GameSaveManager::food_add_exp.get()[c][i], 0.25f);
      EXPECT_EQ(GameSaveManager::food_name.get()[c][i], "n" + std::to_string(row));
    }
  }
  EXPECT_EQ(row, 59);
  EXPECT_FALSE(h().Log().Contains(LogLevel::Warning, "table_food"));
}

// Stored entries written otherwise than the game writes them (leading zeros, blanks) are read in
// the game's own form and join an earlier entry of the same food, so that eating one takes a
// portion; the next write stores the game's form.
TEST_F(GameSaveManagerTest, OwnedFoodsAreKeptInTheGamesOwnForm) {
  Prefs::SetString("GameData_current_food", "01_0+2, 1_0+2,2_3+ 1,0_1+003,2_03+1");
  GameSaveManager& m = Manager();
  EXPECT_EQ(m.GetCurrentFood(), (std::vector<std::string>{"1_0+4", "2_3+2", "0_1+3"}));
  m.AddCurrentFood("1_0", -1);
  EXPECT_EQ(Prefs::GetString("GameData_current_food"), "1_0+3,2_3+2,0_1+3");
  m.AddCurrentFood("2_3", -2);
  EXPECT_EQ(m.GetCurrentFood(), (std::vector<std::string>{"1_0+3", "0_1+3"}));
}
