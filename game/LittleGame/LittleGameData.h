#pragma once
// The little games' advertisement counters for this run of the app: never saved, 0 at every
// start, kept across scene loads.

#include "engine/core/ProcessStatic.h"

class LittleGameData {
 public:
  // Interstitials tried on leaving the breakout game (it tries while this is below 2).
  static inline engine::ProcessStatic<int> Game_BreakOut_Ads_Num{0};
  // The car game's counter: +1 at each exit through the advertisement path and at each game over
  // (a game over at 0 sets it to 1); at 2 its game over offers the rewarded continue.
  static inline engine::ProcessStatic<int> Game_Car_Ads_Num{0};
};
