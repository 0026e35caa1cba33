/*
 * Fills in a transition through chained calls, each returning the same object. The condition
 * helpers all append through AddCondition, while the other setters overwrite their fields, so a
 * later call replaces an earlier one. Parameter names are stored unchecked, so they may be added
 * to the controller afterwards.
 */
#include "engine/anim/AnimatorStateTransition.h"

namespace engine {

AnimatorStateTransition::AnimatorStateTransition(std::string destination_) : destination(std::move(destination_)) {}

// Conditions accumulate and must all hold, so Greater("Speed", 1).Less("Speed", 3) describes the
// range between 1 and 3.
AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               std::string parameter) {
  AnimatorCondition c;
  c.mode = mode;
  c.threshold = threshold;
  c.parameter = std::move(parameter);
  conditions.push_back(std::move(c));
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::If(std::string parameter) {
  return AddCondition(AnimatorConditionMode::If, 0, std::move(parameter));
}
AnimatorStateTransition& AnimatorStateTransition::IfNot(std::string parameter) {
  return AddCondition(AnimatorConditionMode::IfNot, 0, std::move(parameter));
}
AnimatorStateTransition& AnimatorStateTransition::Greater(std::string parameter, float threshold) {
  return AddCondition(AnimatorConditionMode::Greater, threshold, std::move(parameter));
}
AnimatorStateTransition& AnimatorStateTransition::Less(std::string parameter, float threshold) {
  return AddCondition(AnimatorConditionMode::Less, threshold, std::move(parameter));
}
AnimatorStateTransition& AnimatorStateTransition::Equals(std::string parameter, int value) {
  // Integers share the float threshold field, which is exact for magnitudes up to 16777216;
  // 16777217 would be stored as 16777216.
  return AddCondition(AnimatorConditionMode::Equals, static_cast<float>(value), std::move(parameter));
}
AnimatorStateTransition& AnimatorStateTransition::NotEqual(std::string parameter, int value) {
  return AddCondition(AnimatorConditionMode::NotEqual, static_cast<float>(value), std::move(parameter));
}

AnimatorStateTransition& AnimatorStateTransition::SetExitTime(float normalizedTime) {
  // A separate flag marks the exit time as present, so 0 remains a usable value.
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetDuration(float seconds) {
  duration = seconds;
  hasFixedDuration = true;
  return *this;
}

// Shares the duration field with SetDuration, and the flag tells the units apart, so both are
// written together. A fraction of 0.25 on a two-second source state means a fade of half a second.
AnimatorStateTransition& AnimatorStateTransition::SetNormalizedDuration(float fraction) {
  duration = fraction;
  hasFixedDuration = false;
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetOffset(float normalizedTime) {
  offset = normalizedTime;
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetCanTransitionToSelf(bool can) {
  canTransitionToSelf = can;
  return *this;
}

}  // namespace engine
