#pragma once
// The daily-challenges panel, opened from the player panel, which stays open under it. It does
// not cover the room: the banner stays, and its close plays no sound.

#include "UI/StaticPanel.h"

class UIPanelDailyChallenges : public StaticPanel<UIPanelDailyChallenges> {
 public:
  void ButtonClose() { _Hide(); }
};
