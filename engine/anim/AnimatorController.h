#pragma once
// An animator controller: the parameters, layers, states and transitions an Animator plays.
// Controllers are content, built in code and shared by every animator that plays them:
//
//   auto pet = std::make_shared<AnimatorController>("Pet");
//   pet->AddParameter("Move", AnimatorControllerParameterType::Bool);
//   pet->AddParameter("Interact", AnimatorControllerParameterType::Trigger);
//   auto& idle = pet->AddState("Idle", idleClip);           // layer 0; the first is the default
//   auto& walk = pet->AddState("Walk", walkClip);
//   auto& sit = pet->AddState("Sit", sitClip);
//   sit.tag = "Sit";
//   idle.AddTransition("Walk").If("Move").SetDuration(0.2f);
//   pet->layer(0).AddAnyStateTransition("Sit").If("Interact");
//
// Parameters, layers and states only grow; names are resolved when first used.

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorControllerLayer.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

class AnimatorController {
 public:
  // Made with one layer, "Base Layer".
  explicit AnimatorController(std::string name = {});

  std::string name;

  // A name already used gives the existing parameter and a warning.
  AnimatorControllerParameter& AddParameter(std::string parameterName, AnimatorControllerParameterType type);
  int FindParameter(std::string_view parameterName) const;  // -1 when missing
  const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }

  AnimatorControllerLayer& AddLayer(std::string layerName);
  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorControllerLayer& layer(int index) { return layers_[static_cast<size_t>(index)]; }
  const AnimatorControllerLayer& layer(int index) const { return layers_[static_cast<size_t>(index)]; }

  // A state on the first layer.
  AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> motion = nullptr) {
    return layers_.front().AddState(std::move(stateName), std::move(motion));
  }

 private:
  std::deque<AnimatorControllerParameter> parameters_;
  std::deque<AnimatorControllerLayer> layers_;
};

}  // namespace engine
