#pragma once
// A game with its progress keepers (GameData, PetData, SceneStatusController, and a stand-in
// for the needs' controller) and, in a scene of their own, stand-ins for every display the
// progress controller tells. The displays are made in an order unlike the one they are told in.

#include <string>

#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "game/GameFixture.h"
#include "game/ProgressProbes.h"

namespace gametest {

// Levels 1 to 3 each complete at 10; completing level L pays 10 + L coins.
inline const char* const kEqualLevels = "MaxExp,Exp,reward\n0,0,0\n10,1,11\n10,2,12\n10,3,13\n";

class ProgressTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Told().clear();
    engine::SceneRegistry::Register("Keepers", [] { MakeKeepers(); });
    engine::SceneRegistry::Register("RoomWithDisplays", [] {
      MakeKeepers();
      using P = DisplayProbe;
      engine::GameObject::Create("HUD")->AddComponent<P>("HUD", P::Hud);
      engine::GameObject::Create("FoodShop")->AddComponent<P>("Food", P::FoodShop);
      engine::GameObject::Create("Upgrade")->AddComponent<P>("Popup", P::Upgrade);
      engine::GameObject::Create("SceneShop")->AddComponent<P>("Furniture", P::SceneShop);
      engine::GameObject::Create("LevelPanel")->AddComponent<P>("Panel", P::LevelPanel);
      engine::GameObject::Create("ShopButton")->AddComponent<P>("Button", P::ShopButton);
    });
  }
  void TearDown() override {
    GameTest::TearDown();
    // Tests register scenes of their own; later tests get the game's scenes only.
    engine::SceneRegistry::Clear();
    content::Install();
    Told().clear();
  }

  // A new process on a new store, for each case of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }

  // Makes the keepers on one object; a later scene's copies remove themselves.
  static void MakeKeepers() {
    engine::GameObject* keepers = engine::GameObject::Create("Progress");
    keepers->AddComponent<GameDataSpace::GameData>();
    keepers->AddComponent<GameDataSpace::PetData>();
    keepers->AddComponent<SceneStatusController>();
    keepers->AddComponent<SleepProbe>();
  }

  // Loads a scene with the keepers and runs its first frame; what that frame told is forgotten.
  void StartGame(const std::string& scene = "RoomWithDisplays") {
    h().Load(scene);
    h().Step();
    Told().clear();
  }

  GameDataSpace::GameData& Data() { return *GameDataSpace::GameData::GetSingleton(); }
  GameDataSpace::PetData& Pet() { return *GameDataSpace::PetData::GetSingleton(); }
  SceneStatusController& Status() { return *SceneStatusController::GetSingleton(); }

  static int SavedLevel() { return engine::Prefs::GetInt("GameData_current_level", -1); }
  static float SavedExp() { return engine::Prefs::GetFloat("GameData_current_exp", -1); }
  static int SavedCoin() { return engine::Prefs::GetInt("GameData_current_coin", -1); }
  static int SavedRoom() { return engine::Prefs::GetInt("GameData_current_scene_id", -1); }
};

}  // namespace gametest
