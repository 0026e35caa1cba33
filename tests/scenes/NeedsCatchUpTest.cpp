#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameController/PetStatusController.h"
#include "GameManager/ExitTimeStamp.h"
#include "GameManager/GameSaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/NeedsFixture.h"

using engine::Prefs;

namespace {

// The living room as far as the needs go: its copies of the kept controllers, its HUD and pet,
// and its room controller, whose first frame makes the room-start calls. "Loading" holds the
// kept controllers only, as the loading screen does, and goes on to the saved room.
class NeedsCatchUpTest : public gametest::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    engine::SceneRegistry::Register("IndoorScene", [] {
      MakeNeedsKeepers();
      MakeRoomContents();
    });
    engine::SceneRegistry::Register("Loading", [] { MakeNeedsKeepers(); });
  }
};

}  // namespace

// Needs at 50 and a stamp of 90 minutes ago: once the living room has started, every need has
// fallen by 90 times its rate (or to 0) and the store holds the new values, whether the game
// starts in the room or comes through the loading screen.
TEST_F(NeedsCatchUpTest, LivingRoomCatchesUpNinetyMinutes) {
  for (bool through_loading : {false, true}) {
    SCOPED_TRACE(through_loading ? "through the loading screen" : "straight into the room");
    Fresh();
    h().Clock().SetLocal(2026, 6, 14, 7, 10, 0);
    Prefs::SetString("GameData_ExitGameTime", ExitTimeStamp::Now().ToString());
    ASSERT_TRUE(ExitTimeStamp::Parse(Prefs::GetString("GameData_ExitGameTime", ""))->unixSeconds) << "three parts";
    h().Clock().SetLocal(2026, 6, 14, 8, 40, 0);
    SaveNeeds(50);

    if (through_loading) {
      h().Load("Loading");
      h().Step(2);
    }
    h().Load("IndoorScene");
    h().Step();

    const PetStatusController& needs = *PetStatusController::GetSingleton();
    const float rates[] = {needs.reduce_default_value, needs.reduce_eat_value, needs.reduce_sleep_value,
                           needs.reduce_happy_value, needs.reduce_pee_value};
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(kNeedKeys[i]);
      ASSERT_GT(rates[i], 0);
      const float expected = std::max(0.0f, 50 - 90 * rates[i]);
      EXPECT_FLOAT_EQ(SavedNeed(i), expected);
      EXPECT_LT(SavedNeed(i), 50);
    }
    EXPECT_EQ(Prefs::GetFloat("GameData_current_exp", 0), 0) << "falls pay nothing";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "IndoorScene");
  }
}
