#pragma once
// The help panel, opened from the player panel. It covers the room.

#include "UI/CoveringPanel.h"

class UIPanelHowToPlay : public CoveringPanel<UIPanelHowToPlay> {
 public:
  // The close button: click, then hide.
  void ButtonClose();
};
