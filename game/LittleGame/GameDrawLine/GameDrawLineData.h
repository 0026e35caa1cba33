#pragma once
// What one visit to the draw-lines game has reached. Each solved level reloads its scene, so the
// visit lives here between the loads; the little-game menu sets it back when it opens the game.
// Never saved.

#include "engine/core/ProcessStatic.h"

class GameDrawLineData {
 public:
  static inline engine::ProcessStatic<int> Current_Big_Level{0};
  static inline engine::ProcessStatic<int> Current_Big_Level_Count{0};
  static inline engine::ProcessStatic<int> Wantlevel_id{1};
  static inline engine::ProcessStatic<int> Current_Cup{0};
  // The coins of the visit, paid when the game is left.
  static inline engine::ProcessStatic<int> Current_Coin{0};

  // A new visit: mission 0, level 1, no cups, no coins.
  static void ResetVisit() {
    Current_Big_Level = 0;
    Current_Big_Level_Count = 0;
    Wantlevel_id = 1;
    Current_Cup = 0;
    Current_Coin = 0;
  }
};
