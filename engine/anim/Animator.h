#pragma once
// The Animator plays an AnimatorController on its object: per layer a current state (and, during
// a cross-fade, the next one), advanced each frame after Update and the frame's routines, with
// the state behaviours and clip events it meets, then the motion call (AnimatorMoveHandler),
// all before LateUpdate.
//
// Semantics the game relies on:
// - Triggers stay set until a transition that tests them is taken (which resets them) or
//   ResetTrigger clears them; a trigger no transition can take yet waits.
// - A state's normalised time keeps growing past 1, on loops as on clips that have ended.
// - speed multiplies the animator's time; at 0 nothing moves: no time, no transitions, no events
//   (Play and CrossFade still switch states).
// - A disabled animator does nothing; when it, or its object, is switched off and on again its
//   layers start over from their default states (keepAnimatorStateOnDisable keeps them), while
//   parameter values are kept.
// - Each frame, per layer: a requested Play or CrossFade takes effect, the states advance and
//   their events are gathered, a finished cross-fade completes or else one transition may be
//   taken (from any state first, then the current state's, in the order added); states entered
//   by a transition start at its offset and advance from the next frame. Then the pose is
//   written, the events' methods are called by name on this object (GameObject::SendMessage),
//   and the motion call runs.
// - Bool and trigger parameters answer each other's setters: SetTrigger on a bool sets it (and
//   nothing resets it), SetBool on a trigger sets or clears the trigger. An unknown parameter or
//   another type mismatch is warned about once per name and changes nothing.
// - Curves on the animator's own object apply as on any child: there is no root motion.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
 public:
  enum class UpdateMode {
    Normal,        // game time (scaled)
    UnscaledTime,  // real frame time, so it plays while the game clock is stopped
  };

  Animator() = default;
  explicit Animator(std::shared_ptr<AnimatorController> controller);
  Animator(const Animator& other);
  ~Animator() override;

  // The controller played; setting one starts it over with its parameters' defaults.
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  void SetController(std::shared_ptr<AnimatorController> controller);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  UpdateMode updateMode = UpdateMode::Normal;
  bool applyRootMotion = false;  // kept for content; root curves always apply as plain curves
  bool keepAnimatorStateOnDisable = false;

  // ---- parameters ----
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // ---- layers ----
  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;  // -1 when missing
  float GetLayerWeight(int layer) const;
  // The first layer always weighs 1.
  void SetLayerWeight(int layer, float weight);

  // ---- states ----
  // Before the first frame the current state is the default one at time 0.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a cross-fade leads to; empty when none is under way.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, std::string_view stateName) const;
  // The clip of the layer's current state (null for none).
  std::shared_ptr<AnimationClip> GetCurrentClip(int layer) const;

  // Switches at the next frame to the state (in `layer`, or the first layer that has it), at
  // `normalizedTime`, or from its start; a state already current keeps playing when no time is
  // given. Cancels a cross-fade under way.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = -Mathf::Infinity);
  // Fades into the state at the next frame over a fraction of the current state's length, or
  // over seconds; the destination starts at `normalizedTimeOffset` (or its start).
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = -Mathf::Infinity);
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                            float normalizedTimeOffset = -Mathf::Infinity);

  // This animator's copy of a state behaviour of type T (the first found), or null.
  template <class T>
  T* GetBehaviour();

  // Advances by `deltaTime` seconds (times speed) now; the engine calls it once a frame.
  void Evaluate(float deltaTime);
  // Looks the clips' paths up again (after the hierarchy below changed).
  void Rebind();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Request {
    enum class Kind { None, Play, Fade } kind = Kind::None;
    int state = -1;
    float time = 0;
    bool timeGiven = false;
    float duration = 0;
    bool fixedDuration = true;
  };
  struct LayerState {
    int current = -1;
    double time = 0;  // normalised
    bool currentFresh = false;  // events at its start time still to come
    int next = -1;
    double nextTime = 0;
    bool nextFresh = false;
    float fadeDuration = 0, fadeElapsed = 0;
    float weight = 1;
    Request request;
  };
  struct BehaviourInstance {
    std::unique_ptr<StateMachineBehaviour> behaviour;
    AnimatorState::CloneFn clone = nullptr;
  };
  using BehaviourTable = std::vector<std::vector<std::vector<BehaviourInstance>>>;  // [layer][state]
  enum class Phase { Enter, Update, Exit };
  struct PendingEvent {
    std::shared_ptr<AnimationClip> clip;  // keeps the event alive while it is called
    const AnimationEvent* event;
  };

  void EnsureParameters() const;
  void EnsureLayers() const;
  void EnsureBehaviours();
  std::vector<BehaviourInstance>* BehavioursOf(int layer, int state);
  void Restart();
  int Parameter(std::string_view name, const char* use) const;
  bool Mismatch(bool ok, std::string_view name) const;
  void WarnOnce(const std::string& key, std::string_view text) const;
  const AnimatorState* State(int layer, int state) const;
  float Multiplier(const AnimatorState& state) const;
  double ClipSeconds(const AnimatorState& state) const;
  double StateSeconds(const AnimatorState& state) const;
  AnimatorStateInfo Info(int layer, int state, double time) const;
  void Enqueue(std::string_view stateName, int layer, Request request, const char* use);
  int Destination(int layer, const AnimatorStateTransition& t) const;
  bool Holds(const AnimatorCondition& c) const;
  const AnimatorStateTransition* FindTransition(int layer, double previous, double now) const;

  void StepLayer(int layer, float dt, const Ref<Animator>& self);
  bool ApplyRequest(int layer, const Request& request, const Ref<Animator>& self);
  bool Take(int layer, const AnimatorStateTransition& t, const Ref<Animator>& self);
  bool Call(int layer, int state, double time, Phase phase, const Ref<Animator>& self);
  void Gather(const AnimatorState& state, double from, double to, bool includeFrom);
  void SampleLayer(int layer);
  void CallMotionHandlers(const Ref<Animator>& self);

  std::shared_ptr<AnimatorController> controller_;
  float speed_ = 1;
  mutable std::vector<ParameterValue> params_;
  mutable std::vector<LayerState> layers_;
  std::shared_ptr<BehaviourTable> behaviours_;
  AnimationPose pose_;
  bool restartPending_ = false;
  mutable std::vector<std::string> warned_;
  // Work of the evaluation under way; a controller or rebind asked for meanwhile waits for its end.
  bool evaluating_ = false;
  bool rebindPending_ = false;
  bool controllerPending_ = false;
  std::shared_ptr<AnimatorController> pendingController_;
  std::vector<int> entered_;
  std::vector<StateMachineBehaviour*> callScratch_;
  std::vector<PendingEvent> events_;
  std::vector<const AnimationEvent*> eventScratch_;
};

template <class T>
T* Animator::GetBehaviour() {
  EnsureBehaviours();
  if (!behaviours_) return nullptr;
  for (auto& layer : *behaviours_)
    for (auto& state : layer)
      for (auto& b : state)
        if (auto* t = dynamic_cast<T*>(b.behaviour.get())) return t;
  return nullptr;
}

}  // namespace engine
