#pragma once
// Friction and bounciness shared by the colliders that hold it; a change reaches every user at the
// next physics step.

#include <string>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicMaterial {
 public:
  PhysicMaterial() = default;
  explicit PhysicMaterial(std::string materialName) : name(std::move(materialName)) {}

  std::string name;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  PhysicMaterialValues Values() const {
    return {dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine};
  }
};

}  // namespace engine
