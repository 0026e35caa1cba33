#pragma once
// A transition from a state (or from any state) to a destination state of the same layer, built
// in code:
//
//   idle.AddTransition("Walk").If("Move").SetDuration(0.2f);
//   walk.AddTransition("Idle").IfNot("Move").SetDuration(0.2f);
//   sit.AddTransition("Idle").SetExitTime(1.0f).SetDuration(0.25f);   // when the clip has played
//
// A transition is taken when its exit time (if it has one) has been reached and every condition
// holds; taking it resets the triggers its conditions read. With an exit time below 1 on a
// looping state, the time is reached again in every loop, from that point to the loop's end.
// Durations are seconds of the animator's time (or, with SetNormalizedDuration, fractions of the
// source state's length); over that time the destination fades in while the source plays on.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorConditionMode {
  If,        // a bool or trigger is set
  IfNot,     // a bool or trigger is not set
  Greater,   // a float or int is above the threshold
  Less,      // a float or int is below the threshold
  Equals,    // an int (or float) equals the threshold
  NotEqual,  // an int (or float) differs from the threshold
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
  mutable int parameterIndex = -2;  // resolved on first use; -1 when the controller lacks it
};

class AnimatorStateTransition {
 public:
  explicit AnimatorStateTransition(std::string destination = {});

  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;           // in the source state's normalised time
  float duration = 0;           // seconds, or a fraction of the source's length
  bool hasFixedDuration = true;
  float offset = 0;             // the destination's normalised start time
  bool canTransitionToSelf = false;  // for transitions from any state

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
  AnimatorStateTransition& If(std::string parameter);
  AnimatorStateTransition& IfNot(std::string parameter);
  AnimatorStateTransition& Greater(std::string parameter, float threshold);
  AnimatorStateTransition& Less(std::string parameter, float threshold);
  AnimatorStateTransition& Equals(std::string parameter, int value);
  AnimatorStateTransition& NotEqual(std::string parameter, int value);
  AnimatorStateTransition& SetExitTime(float normalizedTime);
  AnimatorStateTransition& SetDuration(float seconds);
  AnimatorStateTransition& SetNormalizedDuration(float fractionOfSource);
  AnimatorStateTransition& SetOffset(float normalizedTime);
  AnimatorStateTransition& SetCanTransitionToSelf(bool can);

  mutable int destinationIndex = -2;  // resolved on first use; -1 when the layer lacks it
};

}  // namespace engine
