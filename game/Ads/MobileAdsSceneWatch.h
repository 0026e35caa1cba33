#pragma once
// Tells the advertising manager whenever a scene has been activated, so that the mark of a
// pending scene change behind an advertisement ends with the change itself.

#include "engine/core/World.h"

class MobileAdsSceneWatch : public engine::System {
 public:
  void SceneLoaded(engine::Scene& scene) override;
};
