#pragma once
// The settings, a covering panel that the player panel opens: the music and sound switches.
// A switch is saved and applied at once; its toggle only shows the saved state (the buttons
// flip it).

#include "UI/CoveringPanel.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UIToggle.h"

class UIPanelSet : public CoveringPanel<UIPanelSet> {
 public:
  engine::Ref<engine::UIToggle> toggle_music;
  engine::Ref<engine::UIToggle> toggle_Sound;

  // ---- buttons (each plays the click first) ----
  void ButtonClose();
  // Music off when it was on (volume 0), on when it was off (volume 1), saved at once.
  void ChangeMusicStatus();
  // The same for the sound, through the listener's volume.
  void ChangeSoundStatus();

 protected:
  void OnShow() override;
};
