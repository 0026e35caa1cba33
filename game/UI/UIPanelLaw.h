#pragma once
// The legal-text panel, opened from the player panel. It lies over the room without covering it:
// the banner stays, and its close plays no sound.

#include "UI/StaticPanel.h"

class UIPanelLaw : public StaticPanel<UIPanelLaw> {
 public:
  void ButtonClose() { _Hide(); }
};
