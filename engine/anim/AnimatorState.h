#pragma once
// A state of an animator layer: a clip played at a speed, a name and a tag that the game tests,
// its transitions, and the behaviours attached to it.

#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateTransition.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

class AnimatorState {
 public:
  using CloneFn = std::unique_ptr<StateMachineBehaviour> (*)(const StateMachineBehaviour&);
  struct BehaviourPrototype {
    std::shared_ptr<StateMachineBehaviour> prototype;
    CloneFn clone = nullptr;
  };

  explicit AnimatorState(std::string name = {}, std::shared_ptr<AnimationClip> motion = nullptr);

  std::string name;
  std::string tag;
  std::shared_ptr<AnimationClip> motion;  // none: the state lasts one second and drives nothing
  float speed = 1;
  std::string speedParameter;  // a float parameter that multiplies the speed, when named
  mutable int speedParameterIndex = -2;  // resolved on first use

  // Transitions are tried in the order they were added; references stay valid as more are added.
  AnimatorStateTransition& AddTransition(std::string destination);
  std::deque<AnimatorStateTransition> transitions;

  // Attaches a behaviour; the returned prototype may be configured before the animators copy it.
  template <class T, class... Args>
  T& AddBehaviour(Args&&... args) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "AddBehaviour needs a StateMachineBehaviour");
    static_assert(std::is_copy_constructible_v<T>, "state behaviours are copied into each animator");
    auto owned = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    behaviours.push_back({std::move(owned), [](const StateMachineBehaviour& b) -> std::unique_ptr<StateMachineBehaviour> {
                            return std::make_unique<T>(static_cast<const T&>(b));
                          }});
    return ref;
  }
  std::vector<BehaviourPrototype> behaviours;
};

}  // namespace engine
