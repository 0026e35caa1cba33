#pragma once
// A toy's shadow: a child of the toy, kept flat on the floor right under it and unturned however
// the toy rolls, fading in size as the toy rises. Being the toy's child, it shows and hides with it.

#include "engine/core/Behaviour.h"

class ToyShade : public engine::Behaviour {
 public:
  float floorY = 0.01f;  // world height of the shadow, just above the floor
  float size = 1;        // world diameter while the toy lies on the floor
  float fadeHeight = 4;  // toy height above the floor at which the shadow has shrunk to half

  // After the toy's physics and flights have moved it this frame.
  void LateUpdate() override;
};
