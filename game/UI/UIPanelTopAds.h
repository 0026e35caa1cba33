#pragma once
// The bar along the top edge of a room that carries the top banner advertisement. At its first
// frame it hides its placeholder and shows the top banner; when its scene goes it hides the
// banners. The covering panels and the gift offer hide and show the banner through it.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIPanelTopAds : public engine::Behaviour {
 public:
  // The room's top bar; empty once its room has gone.
  static inline Link<UIPanelTopAds> instance;

  // A placeholder for the banner's area, seen only where the scene is built.
  engine::Ref<engine::GameObject> _ads_top;

  // The top banner, each only while the advertising manager exists.
  void SmartBanner();
  void ShowBanner();
  void HideBanner();
  // A button: click, the exit-time stamp, then the little-game menu at once.
  void OpenGameScene();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
