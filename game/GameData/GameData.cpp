/*
 * Holds the run's progress in memory and writes it through to GameSaveManager, which also supplies
 * the starting values and the level table. The level is kept twice, as shown and as saved, so that
 * a table too short for a saved level does not lower the save. The maximum experience is not
 * refreshed by SetCurrentLevel, so a caller that changes the level must call ChangeMaxExp
 * afterwards.
 */
#include "GameData/GameData.h"

#include <cmath>

#include "GameManager/GameSaveManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

using engine::Cat;
using engine::Log;

namespace GameDataSpace {

namespace {

constexpr const char* kGuideDrag = "GuideDrag";

}  // namespace

void GameData::Awake() {
  if (!TakeSingleton()) return;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->Init();
  InitData();
}

void GameData::InitData() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  SetCurrentLevel(save->getCurrentLevel());
  SetCurrentSceneId(save->getCurrentSceneId());
  current_exp = save->getCurrentExp();
  SetCurrentCoin(save->getCurrentCoin());
  // Comes after the level is set, because the row is looked up by current_level.
  ChangeMaxExp();
}

void GameData::SetCurrentLevel(int num) {
  int level = num >= 2 ? num : 1;
  // Setting the level the run already shows changes nothing: a saved level above the table's
  // last row stays saved as it was.
  if (level == current_level && saved_level > level) level = saved_level;
  // With a last row of 10 and a saved level of 12, the first call shows 10 and saves 12. Setting
  // 10 again, as InitCurrentLevel does, is turned back into 12 above, so the save keeps 12.
  saved_level = level;
  const int top = TopLevel();
  if (top >= 1 && level > top) {
    if (!warned_cap) {
      warned_cap = true;
      Log::Warning(Cat("[GameData] level ", level, " is beyond the level table's last row; level ", top,
                       " is shown and level ", level, " stays saved"));
    }
    level = top;
  }
  current_level = level;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SaveCurrentLevel(saved_level);
}

void GameData::SetCurrentSceneId(int id) {
  current_scene_id = id;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SaveCurrentSceneId(id);
}

void GameData::SetCurrentCoin(int coin) {
  current_coin = coin;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SaveCurrentCoin(coin);
}

void GameData::ChangeCurrentExp(float exp) {
  // The last test refuses a gain whose sum would overflow to infinity although both parts are
  // finite.
  if (!(exp > 0) || !std::isfinite(exp) || !std::isfinite(current_exp + exp)) return;
  current_exp += exp;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SaveCurrentExp(current_exp);
}

void GameData::SetCurrentExp(float exp) {
  if (std::isfinite(exp)) current_exp = exp;
}

void GameData::SpendExp(float amount) {
  if (!std::isfinite(amount)) return;
  current_exp -= amount;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SaveCurrentExp(current_exp);
}

void GameData::ChangeMaxExp() {
  const std::vector<int>& table = GameSaveManager::Level_exp.get();
  if (current_level < 0 || current_level >= static_cast<int>(table.size())) {
    Log::Warning(Cat("[GameData] the level table has no row for level ", current_level));
    // A maximum of 0 keeps the controller from completing this level.
    max_exp = 0;
    return;
  }
  max_exp = static_cast<float>(table[static_cast<size_t>(current_level)]);
}

bool GameData::HaveGuideDrag() { return engine::Prefs::GetInt(kGuideDrag, 0) != 0; }

void GameData::SetHaveGuideDrag(bool /*value*/) { engine::Prefs::SetInt(kGuideDrag, 1); }

int GameData::TopLevel() {
  // Rows count from 0, so 11 rows make 10 the highest level.
  const int rows = static_cast<int>(GameSaveManager::Level_exp.get().size());
  return rows > 0 ? rows - 1 : 0;
}

}  // namespace GameDataSpace
