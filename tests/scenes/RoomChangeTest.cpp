#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameController/RoomSceneTable.h"
#include "GameController/SceneStatusController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/ProgressFixture.h"

using engine::LogLevel;
using engine::Prefs;
using engine::SceneManager;
using gametest::Told;
using S = SceneStatusController::EnumSceneStatus;
using Strings = std::vector<std::string>;

namespace {

const char* const kRooms[] = {"IndoorScene", "KitchenScene", "OutDoorScene", "BathRoomScene", "BedRoomScene"};

class RoomChangeTest : public gametest::ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // Stand-in rooms: each holds its own HUD, as the real rooms do.
    for (const char* room : kRooms)
      engine::SceneRegistry::Register(room, [] {
        engine::GameObject::Create("HUD")->AddComponent<gametest::DisplayProbe>("HUD", gametest::DisplayProbe::Hud);
      });
    engine::SceneRegistry::Register("WakeSeen", [] {});
  }

  // Starts the game in the saved room `id` (the keepers' scene stands for that room).
  void StartIn(int id, bool asleep = false) {
    Prefs::SetInt("GameData_current_scene_id", id);
    Prefs::SetInt("PetData_pet_is_sleep", asleep ? 1 : 0);
    StartGame();
  }
};

}  // namespace

// A room change saves the id, wakes the pet unless the new room is the bedroom, and loads the
// room's scene; the current room does nothing at all; an id that is no room is saved, loads
// nothing (the engine refuses the empty name) and wakes the pet unless the pet stays in the
// bedroom.
TEST_F(RoomChangeTest, ChangeSceneTable) {
  struct Case {
    int from;
    int to;
    const char* scene;  // the scene shown afterwards ("" : the keepers' scene is still shown)
    bool wakes;
    S current;
  };
  const Case cases[] = {
      {1, 1, "", false, S::Scene_Indoor},
      {2, 2, "", false, S::Scene_Kitchen},
      {5, 5, "", false, S::Scene_Bedroom},
      {1, 2, "KitchenScene", true, S::Scene_Kitchen},
      {1, 3, "OutDoorScene", true, S::Scene_Outdoor},
      {1, 4, "BathRoomScene", true, S::Scene_Bathroom},
      {1, 5, "BedRoomScene", false, S::Scene_Bedroom},
      {5, 1, "IndoorScene", true, S::Scene_Indoor},
      {5, 2, "KitchenScene", true, S::Scene_Kitchen},
      {1, 7, "", true, S::Scene_Indoor},
      {1, 6, "", true, S::Scene_Indoor},
      {2, 0, "", true, S::Scene_Kitchen},
      {5, 7, "", false, S::Scene_Bedroom},
      {5, -2, "", false, S::Scene_Bedroom},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.from) + " -> " + std::to_string(k.to));
    Fresh();
    StartIn(k.from, true);
    // A sentinel, so that any write of the room id shows.
    Prefs::SetInt("GameData_current_scene_id", 42);

    Status().ChangeScene(static_cast<S>(k.to));
    const Strings told = Told();
    h().Step();

    EXPECT_EQ(told, k.wakes ? Strings{"sleep 0"} : Strings{});
    const bool saves = k.from != k.to;
    EXPECT_EQ(SavedRoom(), saves ? k.to : 42);
    EXPECT_EQ(Data().GetCurrentSceneId(), saves ? k.to : k.from);
    EXPECT_EQ(Status()._CurrentScene, k.current);
    EXPECT_EQ(SceneManager::ActiveSceneName(), *k.scene ? std::string(k.scene) : "RoomWithDisplays");
    const bool refused = saves && !RoomSceneTable::IsRoom(k.to);
    EXPECT_EQ(h().Log().Contains(LogLevel::Error, "LoadScene: there is no scene named ''"), refused);
    EXPECT_EQ(Pet().GetPetIsSleep(), true) << "the flag itself is the needs' controller's to change";
  }
}

// The pet is woken before the kitchen's scene is asked for: a load that the wake itself asks
// for comes first, and the first request of a frame wins.
TEST_F(RoomChangeTest, WakeComesBeforeTheLoadRequest) {
  StartIn(5, true);
  gametest::SleepProbe::GetSingleton()->onChange = [] { SceneManager::LoadScene("WakeSeen"); };
  Status().ChangeScene(S::Scene_Kitchen);
  h().Step();
  EXPECT_EQ(Told(), Strings{"sleep 0"});
  EXPECT_EQ(SceneManager::ActiveSceneName(), "WakeSeen");
}

// After a room change the old room's displays are gone and are no longer told; the new room's
// are.
TEST_F(RoomChangeTest, DisplaysOfTheOldRoomAreNotTold) {
  StartIn(1);
  Status().ChangeScene(S::Scene_Kitchen);
  h().Step();
  Told().clear();
  Status().ChangeCurrentCoin(5);
  EXPECT_EQ(Told(), Strings{"HUD coin 105"}) << "only the kitchen's HUD";
  SceneManager::LoadScene("WakeSeen");
  h().Step();
  Told().clear();
  Status().ChangeCurrentCoin(5);
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(SavedCoin(), 110);
}

// A room id saved by a change to a non-room opens the living room at the next start.
TEST_F(RoomChangeTest, NonRoomIdOpensTheLivingRoomNextTime) {
  StartIn(2);
  Status().ChangeScene(static_cast<S>(9));
  h().Step();
  h().Restart();
  EXPECT_EQ(RoomSceneTable::GetSavedRoomScene(SavedRoom()), "IndoorScene");
  StartGame("Keepers");
  EXPECT_EQ(Status()._CurrentScene, S::Scene_Indoor);
}
