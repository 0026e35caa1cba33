#pragma once
// The levels of one mission, on the mission's object.

#include <memory>
#include <vector>

#include "LittleGame/GameDrawLine/Level.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
}

class LevelsManager : public engine::Behaviour {
 public:
  // The largest grid meant for a mission; nothing checks it.
  static constexpr int rowsLimit = 12, colsLimit = 12;

  std::shared_ptr<engine::Sprite> defaultSprite;
  bool createRandomColor = true;
  int numberOfCols = 5;
  int numberOfRows = 5;
  std::vector<Level> levels;
};
