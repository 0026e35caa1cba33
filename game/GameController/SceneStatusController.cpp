/*
 * Puts coin, experience and level changes into the one GameData, reads the result back and tells
 * it to whichever display slots are filled. A gain of experience runs the level-up check, which
 * pays its reward through the ordinary coin path, so the level and coin displays hear of a
 * level-up before the experience displays do. Without a GameData a change is logged and dropped,
 * though SaveStartRoom can still write the room id to the store. ChangeAllData reuses the same
 * methods with amounts of 0 to fill the displays of a new scene.
 */
#include "GameController/SceneStatusController.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "GameController/RoomSceneTable.h"
#include "GameData/GameData.h"
#include "GameManager/GameSaveManager.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/storage/Prefs.h"

using engine::Cat;
using engine::Log;
using GameDataSpace::GameData;

namespace {

GameData* Data(const char* what) {
  GameData* data = GameData::GetSingleton();
  if (!data) Log::Error(Cat("[SceneStatusController] ", what, ": there is no GameData"));
  return data;
}

int AddCoins(int balance, int change) {
  // The sum is made in 64 bits because int overflow is undefined: 2147483600 + 100 gives
  // 2147483700 here and is cut to 2147483647.
  const int64_t sum = int64_t{balance} + change;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

void SceneStatusController::Awake() {
  if (!TakeSingleton()) return;
  // The screen never dims or sleeps while the game runs; nothing sets it back.
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
}

void SceneStatusController::Start() { InitCurrentScene(); }

void SceneStatusController::InitCurrentScene() {
  GameData* data = Data("first room");
  if (!data) return;
  const int id = data->GetCurrentSceneId();
  // Only 2 to 5 are cast. Id 1 and any id that names no room both give the living room, and the
  // saved id is left as it is.
  if (id >= 2 && id <= 5) {
    _CurrentScene = static_cast<EnumSceneStatus>(id);
  } else {
    _CurrentScene = EnumSceneStatus::Scene_Indoor;
  }
  // A pet saved asleep stays asleep only in the bedroom.
  if (_CurrentScene != EnumSceneStatus::Scene_Bedroom) WakePet();
}

void SceneStatusController::ChangeCurrentCoin(int _coin) {
  GameData* data = Data("coins");
  if (!data) return;
  data->SetCurrentCoin(AddCoins(data->GetCurrentCoin(), _coin));
  TellCoin(data->GetCurrentCoin());
}

void SceneStatusController::ChangeCurrentExp(float num) {
  // NaN compares false with everything, so the test for negative amounts below would let it
  // through.
  if (std::isnan(num) || std::isinf(num)) {
    Log::Warning(Cat("[SceneStatusController] an experience gain of ", num, " is ignored"));
    return;
  }
  // An amount of 0 must pass: ChangeAllData uses it to perform a pending level-up and refresh the
  // displays.
  if (num < 0) return;
  GameData* data = Data("experience");
  if (!data) return;
  {
    // The gain and a level-up it brings (level, spent experience, reward) are saved together.
    engine::Prefs::Batch batch;
    data->ChangeCurrentExp(num);
    // One call gives one level at most. With 0 experience and a maximum of 100, a gain of 250
    // leaves 150; if the next maximum is 120, that level-up waits for the next call.
    ChangeCurrentLevel();
  }
  TellExp(data->GetCurrentExp(), data->getMaxExp());
}

void SceneStatusController::ChangeCurrentLevel() {
  GameData* data = Data("level-up");
  if (!data) return;
  // At the level table's last row the experience keeps growing and no level follows.
  if (data->GetCurrentLevel() >= GameData::TopLevel()) return;
  // A maximum of 0, which GameData also sets when the table has no row, would otherwise pass the
  // comparison below on every call and give a level at each room start.
  if (!(data->getMaxExp() > 0)) {
    // A level that any experience would complete is a content error, not a gift.
    if (reported_no_maximum.insert(data->GetCurrentLevel()).second)
      Log::Error(Cat("[SceneStatusController] level ", data->GetCurrentLevel(),
                     " has no maximum experience above 0 in the level table; it does not complete"));
    return;
  }
  if (data->GetCurrentExp() < data->getMaxExp()) return;

  engine::Prefs::Batch batch;

  const int completed = data->GetCurrentLevel();
  // Both values are copied first because the calls below replace them. At level 3 with 130 of 100
  // experience, the result is level 4, 30 experience and the maximum of row 4.
  const float spent = data->getMaxExp();
  data->SetCurrentLevel(completed + 1);
  data->SpendExp(spent);
  data->ChangeMaxExp();
  TellLevel(data->GetCurrentLevel());

  const std::vector<int>& rewards = GameSaveManager::Level_Reward.get();
  // The reward belongs to the level just completed, so finishing level 3 pays entry 3, not entry
  // 4.
  if (completed >= 0 && completed < static_cast<int>(rewards.size())) {
    ChangeCurrentCoin(rewards[static_cast<size_t>(completed)]);
  } else {
    Log::Warning(Cat("[SceneStatusController] the level table has no reward for level ", completed));
  }
  if (auto* popup = SceneLinks::upgradePopup.get()) popup->ShowLevelUp();
}

void SceneStatusController::InitCurrentLevel() {
  GameData* data = Data("level");
  if (!data) return;
  data->SetCurrentLevel(data->GetCurrentLevel());
  TellLevel(data->GetCurrentLevel());
}

void SceneStatusController::ChangeAllData() {
  InitCurrentLevel();
  ChangeCurrentExp(0);
  ChangeCurrentCoin(0);
}

void SceneStatusController::ChangeScene(EnumSceneStatus status) {
  if (status == _CurrentScene) return;
  GameData* data = Data("room change");
  if (!data) return;
  const int id = static_cast<int>(status);
  SaveCurrentRoom(id);
  std::string scene;
  if (RoomSceneTable::IsRoom(id)) {
    _CurrentScene = status;
    scene = RoomSceneTable::GetRoomScene(id);
  }
  if (_CurrentScene != EnumSceneStatus::Scene_Bedroom) WakePet();
  engine::SceneManager::LoadScene(scene);
}

bool SceneStatusController::SaveStartRoom(const std::string& scene) {
  const int id = RoomSceneTable::GetRoomId(scene);
  if (id == 0) return false;
  SaveCurrentRoom(id);
  return true;
}

void SceneStatusController::SaveCurrentRoom(int id) {
  // GameData's setter updates its own copy and the store together. Writing only the store would
  // leave that copy stale for InitCurrentScene.
  if (GameData* data = GameData::GetSingleton()) {
    data->SetCurrentSceneId(id);
  } else if (GameSaveManager* save = GameSaveManager::Instance()) {
    save->SaveCurrentSceneId(id);
  }
}

void SceneStatusController::TellCoin(int coin) {
  for (auto* slot :
       {&SceneLinks::shopButtonCoin, &SceneLinks::hudCoin, &SceneLinks::foodShopCoin, &SceneLinks::sceneShopCoin})
    if (auto* display = slot->get()) display->ChangeCurrentCoin(coin);
}

void SceneStatusController::TellExp(float current, float max) {
  for (auto* slot : {&SceneLinks::levelPanelExp, &SceneLinks::hudExp})
    if (auto* display = slot->get()) display->ChangeCurrentProExp(current, max);
}

void SceneStatusController::TellLevel(int level) {
  for (auto* slot : {&SceneLinks::levelPanelLevel, &SceneLinks::hudLevel})
    if (auto* display = slot->get()) display->ChangeCurrentLevel(level);
}

void SceneStatusController::WakePet() {
  if (auto* pet = SceneLinks::needsSleep.get()) pet->ChangeSleepStatus(false);
}
