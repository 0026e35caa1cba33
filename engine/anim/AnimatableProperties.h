#pragma once
// The hook through which clips animate named floats and colours of a component: a renderer
// derives from it (besides Behaviour) to expose its material's properties ("_Color", "_Alpha"),
// a light its colour and intensity. A clip's Float and Color tracks bind, by property name, to
// the first component on the target object whose getter knows the name, and write through the
// setter only when the animated value differs from what the getter read that frame.
//
//   class MeshRenderer : public Behaviour, public AnimatableProperties {
//     bool GetAnimatableColor(std::string_view name, Color& out) const override { ... }
//     bool SetAnimatableColor(std::string_view name, const Color& c) override { ... }
//   };

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class AnimatableProperties {
 public:
  virtual ~AnimatableProperties() = default;
  // Each returns false when the component has no property of that name and kind.
  virtual bool GetAnimatableFloat(std::string_view /*name*/, float& /*out*/) const { return false; }
  virtual bool SetAnimatableFloat(std::string_view /*name*/, float /*value*/) { return false; }
  virtual bool GetAnimatableColor(std::string_view /*name*/, Color& /*out*/) const { return false; }
  virtual bool SetAnimatableColor(std::string_view /*name*/, const Color& /*value*/) { return false; }
};

}  // namespace engine
