#pragma once
// The progress of the run: level, current room, experience, the experience that completes the
// level, and coins. Scenes hold it; the first one lives for the whole run (see KeptComponent).
// Every setter writes the store at once; the values here are the truth for the run.
//
// Changes come through SceneStatusController, which also tells the displays.
//
// The level stays within the level table: with rows 0 to N it is at least 1 and at most N, so
// every column of the table can be read with it. A saved level above N is shown as N for the
// run (logged once) and stays saved as it was. No value that is not finite becomes experience.

#include "Utilities/KeptComponent.h"
#include "engine/core/ProcessStatic.h"

namespace GameDataSpace {

class GameData : public KeptComponent<GameData> {
 public:
  int current_level = 1;
  int current_scene_id = 1;  // a room id, see RoomSceneTable
  float current_exp = 0;
  float max_exp = 0;  // the level table's MaxExp of current_level
  int current_coin = 0;
  // The drag hint is showing; set and cleared by the hint, read by the pet's drag.
  static inline engine::ProcessStatic<bool> IsGuide{false};

  // Takes the singleton, starts the saved state and reads the saved progress.
  void Awake() override;

  // Reads the saved progress (writing the level, room and coins back) and the level's maximum.
  void InitData();

  // At least 1, at most the level table's last row; saved.
  void SetCurrentLevel(int num);
  void SetCurrentSceneId(int id);
  void SetCurrentCoin(int coin);
  // A gain: nothing for 0 or less, else added and saved.
  void ChangeCurrentExp(float exp);
  // Not saved.
  void SetCurrentExp(float exp);
  // Takes a completed level's experience off and saves what is left at once, so a restart does
  // not count spent experience toward the next level again.
  void SpendExp(float amount);
  // max_exp = the level table's MaxExp of current_level.
  void ChangeMaxExp();

  int GetCurrentLevel() const { return current_level; }
  int GetCurrentSceneId() const { return current_scene_id; }
  float GetCurrentExp() const { return current_exp; }
  float getMaxExp() const { return max_exp; }
  int GetCurrentCoin() const { return current_coin; }

  // The drag hint has ended once (the saved "GuideDrag" is not 0). Setting it stores 1 whatever
  // the value given: the hint never comes back.
  static bool HaveGuideDrag();
  static void SetHaveGuideDrag(bool value);

  // The highest level the level table has a row for (its last row), 0 without a table.
  static int TopLevel();

 private:
  // The level as saved; above current_level only while the level table is too short for it.
  int saved_level = 1;
  bool warned_cap = false;
};

}  // namespace GameDataSpace
