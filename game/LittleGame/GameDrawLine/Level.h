#pragma once
// One board of the draw-lines game: the dot pairs to connect. Levels are content, made by the
// scene's builder and held by a mission's LevelsManager.

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

class Level {
 public:
  struct Dot {
    int index = 0;  // the dot's cell: row x columns + column
  };
  struct DotsPair {
    bool showPair = true;
    bool applyColorOnSprite = true;
    std::shared_ptr<engine::Sprite> sprite;         // the dot while its line is not finished
    std::shared_ptr<engine::Sprite> connectSprite;  // the dot while its line is finished
    engine::Color color{1, 0, 0, 1};                // not used: the board colours pairs by GameManager::color_cell
    engine::Color lineColor;                        // not used either
    Dot firstDot, secondDot;
  };

  bool showLevel = false;
  bool showPairsNumber = true;
  std::vector<DotsPair> dotsPairs;
};
