/*
 * Opens the little game whose number is an icon's name, and leads back to the saved room. Start
 * restores the clock and shows the banner; both ways out, OpenLittleGame and ExitLittleGame, hide
 * the banner before they load the next scene. Awake and OnDestroy keep the instance link in step
 * with the scene's life.
 */
#include "UI/UIPanelPlayGame.h"

#include <string>

#include "Ads/MobileAdsManager.h"
#include "GameController/RoomSceneTable.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "LittleGame/GameDrawLine/GameDrawLineData.h"
#include "Utilities/GamedataValue.h"
#include "Utilities/TextNumber.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

namespace {

// Numbers outside 2 to 9 fall to the first game, so an icon named "12" opens it just as "1" does.
const std::string& GameScene(int n) {
  switch (n) {
    case 2: return GamedataValue::little_game_2;
    case 3: return GamedataValue::little_game_3;
    case 4: return GamedataValue::little_game_4;
    case 5: return GamedataValue::little_game_5;
    case 6: return GamedataValue::little_game_6;
    case 7: return GamedataValue::little_game_7;
    case 8: return GamedataValue::little_game_8;
    case 9: return GamedataValue::little_game_9;
    default: return GamedataValue::little_game_1;
  }
}

void HideBanners() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}

}  // namespace

void UIPanelPlayGame::Awake() { instance.Set(this); }

void UIPanelPlayGame::OnDestroy() { instance.Clear(this); }

void UIPanelPlayGame::Start() {
  engine::Time::SetTimeScale(1);
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(MobileAdsManager::LowerCenter);
}

void UIPanelPlayGame::OpenLittleGame(engine::GameObject* icon) {
  is_on = false;
  AudioManager::Click();
  int n = 1;
  // Set to 1 again, as a failed parse need not leave n untouched.
  if (icon && !TextNumber::TryParseInt(icon->name, n)) n = 1;
  // Has to come before the load, so that the game starts with the reset data.
  if (n == 4) GameDrawLineData::ResetVisit();
  const std::string& scene = GameScene(n);
  HideBanners();
  // An empty scene name loads nothing.
  if (!scene.empty()) engine::SceneManager::LoadScene(scene);
}

void UIPanelPlayGame::ClosePanel() {
  AudioManager::Click();
  ExitLittleGame();
}

void UIPanelPlayGame::ExitLittleGame() {
  const std::string scene = RoomSceneTable::GetSavedRoomScene(GameSaveManager::Instance()->getCurrentSceneId());
  HideBanners();
  engine::SceneManager::LoadScene(scene);
}
