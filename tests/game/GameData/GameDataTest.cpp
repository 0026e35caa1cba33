#include <gtest/gtest.h>

#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "GameManager/GameSaveManager.h"
#include "engine/storage/Prefs.h"
#include "game/ProgressFixture.h"

using engine::GameObject;
using engine::Prefs;
using GameDataSpace::GameData;
using GameDataSpace::PetData;

namespace {

class GameDataTest : public gametest::ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    engine::SceneRegistry::Register("LaterRoom", [] {
      MakeKeepers();
      GameObject::Create("Chair");
    });
  }
};

}  // namespace

// A first start with an empty store writes level 1, room 1 and 100 coins, and every need as 0,
// awake; the experience is read but not written back.
TEST_F(GameDataTest, FirstStartWritesTheStartingProgress) {
  StartGame("Keepers");
  EXPECT_EQ(Data().GetCurrentLevel(), 1);
  EXPECT_EQ(Data().GetCurrentSceneId(), 1);
  EXPECT_EQ(Data().GetCurrentExp(), 0);
  EXPECT_EQ(Data().GetCurrentCoin(), 100);
  EXPECT_EQ(Data().getMaxExp(), static_cast<float>(GameSaveManager::Level_exp.get().at(1)));
  EXPECT_EQ(SavedLevel(), 1);
  EXPECT_EQ(SavedRoom(), 1);
  EXPECT_EQ(SavedCoin(), 100);
  EXPECT_FALSE(Prefs::HasKey("GameData_current_exp"));
  for (const char* key : {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep",
                          "PetData_pet_data_happy", "PetData_pet_data_pee"}) {
    EXPECT_TRUE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetFloat(key, -1), 0) << key;
  }
  EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", -1), 0);
  EXPECT_FALSE(Pet().GetPetIsSleep());
}

// A copy that a later scene brings along removes its own component (its object stays) and
// leaves the first one's values and the store untouched.
TEST_F(GameDataTest, LaterCopyRemovesItselfAndLeavesTheFirstValues) {
  StartGame("Keepers");
  GameData* first = &Data();
  PetData* firstPet = &Pet();
  SceneStatusController* firstStatus = &Status();
  Status().ChangeCurrentCoin(50);
  Pet().SetPetDataEat(40);
  // Written behind the keepers' back: a copy that read the store would pick these up.
  Prefs::SetInt("GameData_current_coin", 999);
  Prefs::SetFloat("PetData_pet_data_eat", 7);

  h().Load("LaterRoom");
  h().Step();

  EXPECT_EQ(GameData::GetSingleton(), first);
  EXPECT_EQ(PetData::GetSingleton(), firstPet);
  EXPECT_EQ(SceneStatusController::GetSingleton(), firstStatus);
  EXPECT_EQ(Data().GetCurrentCoin(), 150);
  EXPECT_EQ(Pet().GetPetDataEat(), 40);
  EXPECT_EQ(SavedCoin(), 999);
  EXPECT_EQ(Prefs::GetFloat("PetData_pet_data_eat", -1), 7);
  EXPECT_EQ(engine::Object::FindObjectsOfType<GameData>().size(), 1u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<PetData>().size(), 1u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<SceneStatusController>().size(), 1u);

  GameObject* copy = nullptr;
  for (GameObject* go : engine::World::Get().LoadedObjects())
    if (go->name == "Progress" && go != first->gameObject()) copy = go;
  ASSERT_NE(copy, nullptr) << "the later scene's object stays";
  EXPECT_EQ(copy->GetComponent<GameData>(), nullptr);
  EXPECT_EQ(copy->GetComponent<PetData>(), nullptr);
  EXPECT_EQ(copy->GetComponent<SceneStatusController>(), nullptr);
  EXPECT_EQ(h().Log().Count("=====Init Game Data====="), 1);
}

// The first copy outlives every scene load.
TEST_F(GameDataTest, FirstCopyIsKeptAcrossLoads) {
  StartGame("Keepers");
  GameData* first = &Data();
  h().Load("LaterRoom");
  h().Load("LaterRoom");
  h().Step();
  ASSERT_EQ(GameData::GetSingleton(), first);
  EXPECT_TRUE(first->IsAlive());
  EXPECT_TRUE(first->enabled());
}

// The level is at least 1.
TEST_F(GameDataTest, LevelIsAtLeastOne) {
  StartGame("Keepers");
  const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 5}};
  for (auto [given, kept] : cases) {
    Data().SetCurrentLevel(given);
    EXPECT_EQ(Data().GetCurrentLevel(), kept) << given;
    EXPECT_EQ(SavedLevel(), kept) << given;
  }
}

// A gain of 0 or less changes and saves nothing; setting the experience directly saves nothing.
TEST_F(GameDataTest, OnlyGainsAreSaved) {
  StartGame("Keepers");
  Data().ChangeCurrentExp(6);
  Data().ChangeCurrentExp(0);
  Data().ChangeCurrentExp(-2);
  EXPECT_EQ(Data().GetCurrentExp(), 6);
  EXPECT_EQ(SavedExp(), 6);
  Data().SetCurrentExp(1);
  EXPECT_EQ(Data().GetCurrentExp(), 1);
  EXPECT_EQ(SavedExp(), 6);
}

// Once the drag hint has ended it stays ended: setting the flag always stores 1.
TEST_F(GameDataTest, DragHintEndsForGood) {
  StartGame("Keepers");
  EXPECT_FALSE(GameData::HaveGuideDrag());
  GameData::SetHaveGuideDrag(false);
  EXPECT_TRUE(GameData::HaveGuideDrag());
  EXPECT_EQ(Prefs::GetInt("GuideDrag", 0), 1);
  h().Restart();
  EXPECT_TRUE(GameData::HaveGuideDrag());
}

// The drag hint's showing flag starts cleared in every new process.
TEST_F(GameDataTest, ShowingHintFlagResetsWithTheProcess) {
  GameData::IsGuide = true;
  h().Restart();
  EXPECT_FALSE(GameData::IsGuide);
}

// From the first progress controller on, the screen is set never to sleep.
TEST_F(GameDataTest, ScreenNeverSleepsOnceTheControllerExists) {
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SystemSetting);
  h().Load("LaterRoom");
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
  h().Step();
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
}
