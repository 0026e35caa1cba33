#pragma once
// A little game as small as the frame allows: the progress keepers, the advertising manager when
// the test wants one, and a game controller that leaves through LittleGameExit with 30 unpaid
// coins; the menu is an empty stand-in.

#include <string>

#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/Ads/AdsManagerFixture.h"

namespace framegame {

// The rules the next MiniGame is made with.
struct Rules {
  LittleGameExit::AdsRule ads = LittleGameExit::AdsRule::OncePerLoad;
  LittleGameExit::PayRule pay = LittleGameExit::PayRule::BothWays;
};
inline Rules& NextRules() {
  static Rules rules;
  return rules;
}

class MiniGame : public engine::Behaviour {
 public:
  static constexpr int kCoins = 30;
  LittleGameExit exit{NextRules().ads, NextRules().pay};
  int coins = kCoins;
  int earned = 0;  // EarnCoin calls

  void EarnCoin() {
    ++earned;
    LittleGameExit::PayCoins(coins);
    coins = 0;
  }
  LittleGameExit::Way BackTOSelectGameScene() {
    return exit.BackTOSelectGameScene([this] { EarnCoin(); });
  }
  LittleGameExit::Way ExitLittleGame() {
    return exit.ExitLittleGame([this] { EarnCoin(); });
  }
};

class FrameTest : public adsgame::AdsManagerTest {
 protected:
  void SetUp() override {
    AdsManagerTest::SetUp();
    NextRules() = {};
    using engine::GameObject;
    engine::SceneRegistry::Register("FrameGame", [] {
      MakeKeepers();
      GameObject::Create("Game")->AddComponent<MiniGame>();
    });
    engine::SceneRegistry::Register("FrameGameWithAds", [] {
      MakeKeepers();
      content::MakeMobileAdsManager();
      GameObject::Create("Game")->AddComponent<MiniGame>();
    });
    engine::SceneRegistry::Register(LittleGameExit::kMenuScene, [] { GameObject::Create("Menu"); });
  }

  static void MakeKeepers() {
    engine::GameObject* keepers = engine::GameObject::Create("Progress");
    keepers->AddComponent<GameDataSpace::GameData>();
    keepers->AddComponent<GameDataSpace::PetData>();
    keepers->AddComponent<SceneStatusController>();
  }

  // Opens the game with the given rules and lets the services settle.
  void OpenGame(Rules rules, bool withAds) {
    NextRules() = rules;
    h().Load(withAds ? "FrameGameWithAds" : "FrameGame");
    h().Step(20);
    ASSERT_NE(Game(), nullptr);
  }
  MiniGame* Game() {
    engine::GameObject* go = engine::GameObject::Find("Game");
    return go ? go->GetComponent<MiniGame>() : nullptr;
  }
  static int Coins() { return engine::Prefs::GetInt("GameData_current_coin", -1); }
  // Closes whatever advertisement is on screen on the way.
  bool ReachesMenu(double seconds = 1) {
    return h().RunUntil(
        [] {
          if (engine::AdPlaceholder* card = engine::AdPlaceholder::Showing()) card->Close();
          return Active() == LittleGameExit::kMenuScene;
        },
        seconds);
  }
};

}  // namespace framegame
