#pragma once
// Turns the screen for a scene that is played sideways: on creation it keeps the orientation the
// screen had and sets its own; when the scene goes, however it is left, the kept one comes back.

#include "engine/core/Behaviour.h"
#include "engine/device/DeviceSystem.h"

class PhoneOrientChanger : public engine::Behaviour {
 public:
  engine::ScreenOrientation _OrientationTarget = engine::ScreenOrientation::LandscapeLeft;
  engine::ScreenOrientation _OrientationSaved = engine::ScreenOrientation::AutoRotation;

  void Awake() override;
  void OnDestroy() override;
};
