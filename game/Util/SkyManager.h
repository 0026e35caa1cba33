#pragma once
// Turns the sky: RotateSpeed degrees are added every frame (so the sky turns faster at higher
// frame rates) and the sum goes back to 0, not to the remainder, once it reaches 360; the sky
// material's "_Rotation" follows.

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}

class SkyManager : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> SkyMaterial;
  float RotateSpeed = 0;
  float Rotation = 0;

  void Update() override;
};
