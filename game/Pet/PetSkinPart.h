#pragma once
// A part of the pet's coat (head, legs, ears, tail) that wears the skin put on the body: the
// models are built from rigid parts, and the dress changes only the body's slot 0, so each coat
// part takes that material whenever it changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class PetSkinPart : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> Source;  // the body

  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
  const engine::Material* shown_ = nullptr;
};
