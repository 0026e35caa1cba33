#pragma once
// A menu panel that the HUD opens and that does not cover the room (the banner stays): while it
// is open the kitchen bar and the HUD's room buttons give way, and the need bubbles look again
// each time it opens or closes. Without a root it does none of this.
//
//   class UIPanelLevel : public MenuPanel<UIPanelLevel> { ... };

#include "Utilities/SceneLinks.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/StaticPanel.h"
#include "UI/UIHUD.h"
#include "UI/UIpanelAlerm.h"

template <class T>
class MenuPanel : public StaticPanel<T>, public SceneLinks::HudDoor {
 public:
  // ---- what the HUD asks ----
  void ShowPanel() override { StaticPanel<T>::Show(); }
  bool IsPanelOn() const override { return StaticPanel<T>::is_on; }

 protected:
  // Call these first from an override.
  void OnShow() override {
    if (!this->_game_obj) return;
    UIpanelAlerm::CheckShow();
    PanelSceneKitchen::Hide();
    if (UIHUD* hud = UIHUD::instance.get()) hud->CheckButtonVisible();
  }
  void OnHide() override {
    if (!this->_game_obj) return;
    UIpanelAlerm::CheckShow();
    PanelSceneKitchen::Show();
    if (UIHUD* hud = UIHUD::instance.get()) hud->CheckButtonVisible();
  }
};
