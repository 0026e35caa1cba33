#pragma once
// The earn-coins panel, opened from the shop menu's coin door and the food shop's more button.
// It covers the room; its play button leads to the little-game menu.

#include "UI/CoveringPanel.h"

class UIPanelEarnMoney : public CoveringPanel<UIPanelEarnMoney> {
 public:
  // The close button: click, then hide.
  static void ClosePanel();
  // The play button: click, hide, save the exit-time stamp, then the little-game menu at once.
  void OpenPlayGamePanel();
};
