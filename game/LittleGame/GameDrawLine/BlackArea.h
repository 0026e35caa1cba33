#pragma once
// The black cover that fades in while the next level loads. Its animator's states drive the
// cover's alpha through the "_Alpha" property this component offers; the bool "Running" fades
// it in, and the cover starts clear in every scene.

#include "engine/anim/AnimatableProperties.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class BlackArea : public engine::Behaviour, public engine::AnimatableProperties {
 public:
  static inline engine::Ref<engine::Animator> blackAreaAnimator;

  engine::Ref<engine::SpriteRenderer> cover;  // its own sprite when unset

  static void Show();
  static void Hide();

  void Awake() override;
  void OnEnable() override { Hide(); }

  bool GetAnimatableFloat(std::string_view name, float& out) const override;
  bool SetAnimatableFloat(std::string_view name, float value) override;
};
