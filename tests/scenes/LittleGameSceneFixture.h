#pragma once
// A little game's real scene as a player meets it: every advertisement ready at once and waiting
// for the player, 100 coins in the purse, taps on the interface by path, and the way back to the
// little-game menu.

#include <string>

#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "game/GameFixture.h"

namespace littlegame {

class LittleGameSceneTest : public gametest::GameTest {
 protected:
  static constexpr int kPurse = 100;

  void SetUp() override {
    GameTest::SetUp();
    using engine::AdScript;
    engine::StandInAdService::Get().ScriptInit({AdScript::Init::Complete, 0.0});
    engine::StandInAdService::Get().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    engine::StandInVideoAdService::Get().ScriptInit({AdScript::Init::Complete, 0.0});
    engine::StandInVideoAdService::Get().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    engine::Prefs::SetInt("GameData_current_coin", kPurse);
  }

  static int Purse() { return engine::Prefs::GetInt("GameData_current_coin", -1); }
  bool Tap(const std::string& path) { return engine::testing::TapWidget(h(), path); }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  // Steps until the little-game menu is the active scene, closing any advertisement on the way;
  // `advertised` tells whether one was shown.
  bool ReachesMenu(bool* advertised = nullptr, double seconds = 5) {
    return h().RunUntil(
        [&] {
          if (engine::AdPlaceholder* card = engine::AdPlaceholder::Showing()) {
            if (advertised) *advertised = true;
            card->Close();
          }
          return engine::SceneManager::ActiveSceneName() == "SelectLittleGameScene";
        },
        seconds);
  }
};

}  // namespace littlegame
