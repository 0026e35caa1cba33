#pragma once
// A panel that covers the room: the top banner goes while it is open, and closing it gives the
// HUD's advertisement pacing a chance before the banner comes back. Each step runs only when its
// object exists in the scene.
//
//   class UIPanelSet : public CoveringPanel<UIPanelSet> { ... };

#include "UI/StaticPanel.h"
#include "UI/UIHUD.h"
#include "UI/UIPanelTopAds.h"

template <class T>
class CoveringPanel : public StaticPanel<T> {
 protected:
  // Call these last from an override.
  void OnShow() override {
    if (UIPanelTopAds* top = UIPanelTopAds::instance.get()) top->HideBanner();
  }
  void OnHide() override {
    if (UIHUD* hud = UIHUD::instance.get()) hud->ShowAds();
    if (UIPanelTopAds* top = UIPanelTopAds::instance.get()) top->ShowBanner();
  }
};
