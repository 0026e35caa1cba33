#pragma once
// The single place through which coins, experience, the level and the current room change.
// Each change goes into GameData (which saves it at once) and is then told to the displays of
// the current scene that exist (see SceneLinks), in a fixed order:
//   coins       shop button, HUD, food shop, furniture shop
//   experience  level panel, HUD        level  level panel, HUD
// Scenes hold it; the first one lives for the whole run (see KeptComponent).

#include <set>
#include <string>

#include "Utilities/KeptComponent.h"

class SceneStatusController : public KeptComponent<SceneStatusController> {
 public:
  // Room ids, stored as ints (see RoomSceneTable). The dressing room's id is never stored.
  enum class EnumSceneStatus : int {
    Scene_Indoor = 1,
    Scene_Kitchen = 2,
    Scene_Outdoor = 3,
    Scene_Bathroom = 4,
    Scene_Bedroom = 5,
    Scene_Dress = 6,
  };

  // The current room; changes only at the first room and on a room change.
  EnumSceneStatus _CurrentScene = EnumSceneStatus::Scene_Indoor;

  // Takes the singleton and keeps the screen awake for the rest of the run.
  void Awake() override;
  // The first room of the run (InitCurrentScene).
  void Start() override;

  // Adds coins (negative to spend; no floor: buyers test the balance first) and refreshes every
  // coin display.
  void ChangeCurrentCoin(int _coin);
  // Adds experience (negative or not-a-number amounts are ignored), levels up at most once, and
  // refreshes the experience displays.
  void ChangeCurrentExp(float num);
  // Moves to another room: saves the id, wakes the pet unless the room is the bedroom, and loads
  // the room's scene. The current room does nothing. An id outside 1 to 5 is saved, wakes the
  // pet unless the current room is the bedroom, and asks for a scene without a name, which the
  // engine refuses; the next start then opens the living room.
  void ChangeScene(EnumSceneStatus status);
  // A game started in a room's scene (the command line's --scene) is a visit to that room: the
  // room is saved as current as a room change saves it, before the room's keepers read it, so
  // the room's start then wakes the pet unless it is the bedroom. Any other scene saves nothing.
  // True when `scene` is a room's.
  static bool SaveStartRoom(const std::string& scene);
  // Refreshes level, experience and coins in the new scene's displays and performs a pending
  // level-up; the room controller calls it at every room's first frame.
  void ChangeAllData();

  // Writes the level again and tells it to the level displays.
  void InitCurrentLevel();
  // The level-up: when the experience reaches the level's maximum (and the level is below the
  // level table's last row), one level up, its reward paid and the popup opened. The level, the
  // remaining experience and the coins are saved in one transaction. A level whose maximum is
  // not above 0 never completes (reported once).
  void ChangeCurrentLevel();
  // The room of the saved id becomes current; the pet wakes unless that room is the bedroom.
  void InitCurrentScene();

 private:
  // Saves the current room: through the kept GameData when there is one (its copy follows), else
  // into the store, where the next GameData reads it.
  static void SaveCurrentRoom(int id);
  void TellCoin(int coin);
  void TellExp(float current, float max);
  void TellLevel(int level);
  void WakePet();

  std::set<int> reported_no_maximum;
};
