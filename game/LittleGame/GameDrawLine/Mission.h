#pragma once
// A mission: a group of levels of one grid size, on an object named "Mission-" and its number
// under the draw-lines controller's `obj_value`. It sets itself up when created, so it must be
// created before the controller that reads it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class LevelsManager;

class Mission : public engine::Behaviour {
 public:
  // The mission being played; replaced at each scene start.
  static inline engine::Ref<Mission> wantedMission;

  int ID = -1;
  bool isLocked = true;
  engine::Color missionColor{1, 1, 1, 1};
  std::string missionTitle = "New Mission";
  int rowsNumber = 0, colsNumber = 0;
  engine::Ref<LevelsManager> levelsManagerComponent;

  // Reads the ID from the object's name and the grid size from the LevelsManager beside it.
  void InitMission();

  void Awake() override { InitMission(); }
};
