/*
 * Grows a controller's parameters and layers by appending to deques, so references returned
 * earlier stay valid, and finds parameters by a linear scan for the exact name.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

// AddState in the header takes layers_.front(), so a layer has to exist from construction on.
AnimatorController::AnimatorController(std::string name_) : name(std::move(name_)) { layers_.emplace_back("Base Layer"); }

AnimatorControllerParameter& AnimatorController::AddParameter(std::string parameterName,
                                                              AnimatorControllerParameterType type) {
  // Looked up before parameterName is moved from. For an existing name the type argument is
  // ignored: adding "Move" as Float after Bool returns the Bool parameter.
  int existing = FindParameter(parameterName);
  if (existing >= 0) {
    Log::Warning(Cat("AnimatorController '", name, "' already has a parameter '", parameterName, "'"));
    return parameters_[static_cast<size_t>(existing)];
  }
  AnimatorControllerParameter p;
  p.name = std::move(parameterName);
  p.type = type;
  parameters_.push_back(std::move(p));
  return parameters_.back();
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
  layers_.emplace_back(std::move(layerName));
  return layers_.back();
}

}  // namespace engine
