#pragma once
// The five rooms as far as the HUD goes: the progress keepers and the needs' controller, the
// advertising manager on quick stand-ins, the content's HUD and top bar, and the room start.
// The screens the HUD's doors open are empty stand-ins.

#include <string>

#include "Ads/MobileAdsManager.h"
#include "GameController/RoomSceneTable.h"
#include "UI/UIHUD.h"
#include "content/Content.h"
#include "content/scenes/MobileAdsObject.h"
#include "content/ui/HudBuilder.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "game/NeedsFixture.h"

namespace hudtest {

using S = SceneStatusController::EnumSceneStatus;

// Both advertising services start at once and have every advertisement ready at once; a card then
// stays on screen until the player closes it.
inline void AdsReadyAtOnce() {
  engine::StandInAdService& ads = engine::StandInAdService::Get();
  ads.ScriptInit({engine::AdScript::Init::Complete, 0.0});
  ads.SetDefaultLoad({engine::AdScript::Load::Ad, 0.0});
  engine::StandInVideoAdService& video = engine::StandInVideoAdService::Get();
  video.ScriptInit({engine::AdScript::Init::Complete, 0.0});
  video.SetDefaultLoad({engine::AdScript::Load::Ad, 0.0});
}

class HudTest : public gametest::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    for (int id = 1; id <= 5; ++id)
      engine::SceneRegistry::Register(RoomSceneTable::GetRoomScene(id), [id] {
        MakeNeedsKeepers();
        content::MakeMobileAdsManager();
        content::BuildHud(engine::UIFactory::Root(), static_cast<S>(id));
        engine::GameObject::Create("UIController")->AddComponent<gametest::RoomStartProbe>();
      });
    for (const char* stub : {"SelectLittleGameScene", "ArgumentedReality", "DressScene"})
      engine::SceneRegistry::Register(stub, [] { engine::GameObject::Create("Stub"); });
    AdsReadyAtOnce();
  }
  void Fresh() {
    TearDown();
    SetUp();
  }

  // Starts the game in room `id` and lets the services and the room start settle.
  void StartIn(int id) {
    ASSERT_TRUE(content::StartAt(RoomSceneTable::GetRoomScene(id)));
    h().Step(41);
  }

  engine::StandInAdService& ads() { return engine::StandInAdService::Get(); }
  engine::StandInVideoAdService& video() { return engine::StandInVideoAdService::Get(); }
  UIHUD& Hud() { return *UIHUD::instance; }
  MobileAdsManager& Ads() { return *MobileAdsManager::Instance; }
  static std::string Active() { return engine::SceneManager::ActiveSceneName(); }

  static constexpr const char* kHud = "UI Root/HUD/Root/";
  engine::GameObject* Widget(const std::string& path) { return h().Find(std::string(kHud) + path); }
  bool Shown(const std::string& path) {
    engine::GameObject* go = Widget(path);
    return go && go->activeInHierarchy();
  }
  bool Tap(const std::string& path) { return engine::testing::TapWidget(h(), std::string(kHud) + path); }
  engine::UILabel* Label(const std::string& path) { return Widget(path)->GetComponent<engine::UILabel>(); }
  float Fill(const std::string& need) {
    return Widget("Status/Need" + need + "/Fill")->GetComponent<engine::UISprite>()->fillAmount();
  }
  bool Warning(const std::string& need) { return Shown("Status/Need" + need + "/SpriteProgressBg"); }
};

}  // namespace hudtest
