#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameManager/GameSaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "game/ProgressFixture.h"

using engine::Cat;
using engine::LogLevel;
using engine::Prefs;
using gametest::DisplayProbe;
using gametest::Told;
using Strings = std::vector<std::string>;

namespace {

class SceneStatusControllerTest : public gametest::ProgressTest {
 protected:
  void UseEqualLevels() { engine::Resources::RegisterText("table_level_exp", gametest::kEqualLevels); }
  DisplayProbe& Probe(const char* object) { return *engine::GameObject::Find(object)->GetComponent<DisplayProbe>(); }
};

}  // namespace

// Gaining exactly the level's maximum: one level, no experience left, the completed level's
// reward paid, every display told in order and the popup opened.
TEST_F(SceneStatusControllerTest, GainingExactlyTheMaximumLevelsUpOnce) {
  StartGame();
  const float max = Data().getMaxExp();
  ASSERT_EQ(max, static_cast<float>(GameSaveManager::Level_exp.get().at(1)));
  ASSERT_GT(max, 0);
  const int reward = GameSaveManager::Level_Reward.get().at(1);
  const int after = 100 + reward;
  const float nextMax = static_cast<float>(GameSaveManager::Level_exp.get().at(2));

  Status().ChangeCurrentExp(max);

  EXPECT_EQ(Data().GetCurrentLevel(), 2);
  EXPECT_EQ(Data().GetCurrentExp(), 0);
  EXPECT_EQ(Data().getMaxExp(), nextMax);
  EXPECT_EQ(Data().GetCurrentCoin(), after);
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_EQ(SavedExp(), 0);
  EXPECT_EQ(SavedCoin(), after);
  const std::string c = std::to_string(after);
  const std::string e = Cat(" exp 0/", nextMax);
  EXPECT_EQ(Told(), (Strings{"Panel level 2", "HUD level 2", "Button coin " + c, "HUD coin " + c, "Food coin " + c,
                             "Furniture coin " + c, "Popup show", "Panel" + e, "HUD" + e}));
}

// A level-up writes the level and the remaining experience before the reward's coins.
TEST_F(SceneStatusControllerTest, LevelUpWritesLevelAndRemainderBeforeCoins) {
  UseEqualLevels();
  StartGame();
  auto snapshot = [] { Told().push_back(Cat("store ", SavedLevel(), "/", SavedExp(), "/", SavedCoin())); };
  Probe("LevelPanel").onTold = snapshot;
  Probe("ShopButton").onTold = snapshot;

  Status().ChangeCurrentExp(14);

  const Strings told = Told();
  ASSERT_GE(told.size(), 4u);
  EXPECT_EQ(told[0], "Panel level 2");
  EXPECT_EQ(told[1], "store 2/4/100") << "level and remainder are saved, the coins not yet";
  EXPECT_EQ(told[3], "Button coin 111");
  EXPECT_EQ(told[4], "store 2/4/111");
}

// On equal maxima, twice the maximum makes one level now and the next one at the following
// experience change, or at the next room's start.
TEST_F(SceneStatusControllerTest, TwiceTheMaximumLevelsUpOnceNowAndOnceLater) {
  struct Case {
    const char* then;
    bool restart;  // a new run whose room start does the pending level-up
    float gain;    // a later gain (0: ChangeAllData of the room start)
    float exp;
  };
  const Case cases[] = {
      {"next gain", false, 1, 1},
      {"next zero gain", false, 0, 0},
      {"next room start", true, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.then);
    Fresh();
    UseEqualLevels();
    StartGame();
    Status().ChangeCurrentExp(20);
    EXPECT_EQ(Data().GetCurrentLevel(), 2);
    EXPECT_EQ(Data().GetCurrentExp(), 10);
    EXPECT_EQ(SavedExp(), 10);
    EXPECT_EQ(std::count(Told().begin(), Told().end(), "Popup show"), 1);
    EXPECT_EQ(Data().GetCurrentCoin(), 111);

    if (k.restart) {
      h().Restart();
      StartGame();
      Status().ChangeAllData();
    } else {
      Told().clear();
      Status().ChangeCurrentExp(k.gain);
    }
    EXPECT_EQ(Data().GetCurrentLevel(), 3);
    EXPECT_EQ(Data().GetCurrentExp(), k.exp);
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_EQ(SavedExp(), k.exp);
    EXPECT_EQ(Data().GetCurrentCoin(), 111 + 12);
    EXPECT_EQ(std::count(Told().begin(), Told().end(), "Popup show"), 1);
  }
}

// A restart after a level-up keeps the remainder, not the experience already spent on it, so
// the next room start pays no level unearned.
TEST_F(SceneStatusControllerTest, RestartAfterLevelUpKeepsTheRemainder) {
  UseEqualLevels();
  StartGame();
  Status().ChangeCurrentExp(13);
  ASSERT_EQ(Data().GetCurrentLevel(), 2);

  h().Restart();
  StartGame();
  EXPECT_EQ(Data().GetCurrentExp(), 3);
  Status().ChangeAllData();
  EXPECT_EQ(Data().GetCurrentLevel(), 2);
  EXPECT_EQ(Data().GetCurrentExp(), 3);
  EXPECT_EQ(Data().GetCurrentCoin(), 111);
  EXPECT_EQ(std::count(Told().begin(), Told().end(), "Popup show"), 0);
}

// At the level table's last row no level-up happens; the experience keeps growing and is saved.
TEST_F(SceneStatusControllerTest, LastLevelOfTheTableGainsExperienceButNoLevel) {
  UseEqualLevels();
  Prefs::SetInt("GameData_current_level", 3);
  StartGame();
  Status().ChangeCurrentExp(25);
  Status().ChangeCurrentExp(5);
  EXPECT_EQ(Data().GetCurrentLevel(), 3);
  EXPECT_EQ(Data().GetCurrentExp(), 30);
  EXPECT_EQ(SavedExp(), 30);
  EXPECT_EQ(Data().GetCurrentCoin(), 100);
  EXPECT_EQ(Told(), (Strings{"Panel exp 25/10", "HUD exp 25/10", "Panel exp 30/10", "HUD exp 30/10"}));
}

// A saved level beyond the table reads as its last row before any column is read with it,
// and is logged once; the saved level stays as it was, so the right table shows it again.
TEST_F(SceneStatusControllerTest, SavedLevelBeyondTheTableReadsAsItsLastRow) {
  UseEqualLevels();
  Prefs::SetInt("GameData_current_level", 7);
  StartGame();
  Status().ChangeAllData();
  Status().ChangeCurrentExp(40);
  EXPECT_EQ(Data().GetCurrentLevel(), 3);
  EXPECT_EQ(SavedLevel(), 7);
  EXPECT_EQ(Data().getMaxExp(), 10);
  EXPECT_EQ(h().Log().Count("is beyond the level table's last row"), 1);
  EXPECT_EQ(std::count(Told().begin(), Told().end(), "Popup show"), 0);
}

// Negative, not-a-number and infinite gains change, save and tell nothing.
TEST_F(SceneStatusControllerTest, GainsThatAreNoGainAreIgnored) {
  UseEqualLevels();
  StartGame();
  Status().ChangeCurrentExp(4);
  Told().clear();
  for (float bad : {-1.0f, -1000.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    Status().ChangeCurrentExp(bad);
    EXPECT_EQ(Data().GetCurrentExp(), 4);
    EXPECT_EQ(SavedExp(), 4);
    EXPECT_EQ(Data().GetCurrentLevel(), 1);
    EXPECT_TRUE(Told().empty());
  }
}

// Coins: added (negative spends, without a floor), saved, and told to the coin displays in
// order: shop button, HUD, food shop, furniture shop.
TEST_F(SceneStatusControllerTest, CoinChangesAreSavedAndToldInOrder) {
  StartGame();
  Status().ChangeCurrentCoin(25);
  Status().ChangeCurrentCoin(-200);
  EXPECT_EQ(Data().GetCurrentCoin(), -75);
  EXPECT_EQ(SavedCoin(), -75);
  EXPECT_EQ(Told(), (Strings{"Button coin 125", "HUD coin 125", "Food coin 125", "Furniture coin 125",
                             "Button coin -75", "HUD coin -75", "Food coin -75", "Furniture coin -75"}));
}

// A balance at the edge of an int stays there rather than wrapping round.
TEST_F(SceneStatusControllerTest, CoinsStopAtTheLargestBalance) {
  Prefs::SetInt("GameData_current_coin", std::numeric_limits<int>::max() - 5);
  StartGame();
  Status().ChangeCurrentCoin(100);
  EXPECT_EQ(Data().GetCurrentCoin(), std::numeric_limits<int>::max());
}

// A room start refreshes level, experience and coins, in that order.
TEST_F(SceneStatusControllerTest, RoomStartRefreshesLevelExperienceAndCoins) {
  UseEqualLevels();
  Prefs::SetInt("GameData_current_level", 2);
  Prefs::SetFloat("GameData_current_exp", 4);
  Prefs::SetInt("GameData_current_coin", 50);
  StartGame();
  Status().ChangeAllData();
  EXPECT_EQ(Told(), (Strings{"Panel level 2", "HUD level 2", "Panel exp 4/10", "HUD exp 4/10", "Button coin 50",
                             "HUD coin 50", "Food coin 50", "Furniture coin 50"}));
}

// Without displays in the scene nothing is told and the changes are still saved.
TEST_F(SceneStatusControllerTest, MissingDisplaysAreSkipped) {
  UseEqualLevels();
  StartGame("Keepers");
  Status().ChangeCurrentExp(12);
  Status().ChangeCurrentCoin(-3);
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_EQ(SavedExp(), 2);
  EXPECT_EQ(SavedCoin(), 108);
}

// At the first frame the saved room becomes current; the pet is woken unless it is the bedroom.
TEST_F(SceneStatusControllerTest, FirstRoomComesFromTheSavedId) {
  using S = SceneStatusController::EnumSceneStatus;
  struct Case {
    int saved;
    S current;
    bool wakes;
  };
  const Case cases[] = {
      {1, S::Scene_Indoor, true},  {2, S::Scene_Kitchen, true},  {3, S::Scene_Outdoor, true},
      {4, S::Scene_Bathroom, true}, {5, S::Scene_Bedroom, false}, {6, S::Scene_Indoor, true},
      {0, S::Scene_Indoor, true},  {-4, S::Scene_Indoor, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.saved);
    Fresh();
    Prefs::SetInt("GameData_current_scene_id", k.saved);
    h().Load("Keepers");
    EXPECT_EQ(Status()._CurrentScene, S::Scene_Indoor) << "before the first frame";
    h().Step();
    EXPECT_EQ(Status()._CurrentScene, k.current);
    EXPECT_EQ(Told(), k.wakes ? Strings{"sleep 0"} : Strings{});
    EXPECT_EQ(SavedRoom(), k.saved) << "the saved id is kept as it was";
  }
}
