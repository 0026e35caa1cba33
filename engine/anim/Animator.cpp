/*
 * Runs one state machine per controller layer and blends the result into a single pose a frame.
 * Play and CrossFade only store a request in the layer's LayerState; Evaluate has StepLayer apply
 * it, advance the normalised times and take transitions, then SampleLayer adds the clips to pose_.
 * Clip events are gathered on the way and sent once the pose is applied. params_, layers_ and
 * behaviours_ match the controller's lists by index and are filled on demand by the Ensure
 * methods. Behaviours and event receivers may destroy the animator, so the steps that call them
 * check self and stop.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorMoveHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// Negative infinity is the default argument of Play and the CrossFade methods and means that no
// time was given; other values, 0 included, count as a chosen time.
bool Given(float time) { return !(std::isinf(time) && time < 0); }

// Tells whether the step from previous to now lets the transition leave. Times are normalised, so
// 1 is one full length of the clip.
bool ExitReached(const AnimatorStateTransition& t, double previous, double now, bool loops) {
  if (!t.hasExitTime) return true;
  const double e = t.exitTime;
  if (loops && e < 1) {
    // Reached again in every loop, from that point to the loop's end.
    if (now - std::floor(now) >= e) return true;
    // Catches a step that passes the exit point and wraps into the next loop: with e = 0.75, going
    // from 0.7 to 1.1 leaves a fraction of only 0.1, but floor(0.35) = 0 is greater than
    // floor(-0.05) = -1.
    return std::floor(now - e) > std::floor(previous - e);
  }
  // Without a loop, or with an exit time of 1 or more, the total time counts: 2.5 on a looping
  // clip is reached halfway through its third round, and stays reached.
  return now >= e;
}

}  // namespace

Animator::Animator(std::shared_ptr<AnimatorController> controller) : controller_(std::move(controller)) {}

// The copy goes on from the source's states, times and parameter values. The pose is not copied
// and starts unbound, and neither is the work of an evaluation under way, so a controller or
// rebind waiting in the source does not reach the copy.
Animator::Animator(const Animator& o)
    : Behaviour(o),
      updateMode(o.updateMode),
      applyRootMotion(o.applyRootMotion),
      keepAnimatorStateOnDisable(o.keepAnimatorStateOnDisable),
      controller_(o.controller_),
      speed_(o.speed_),
      params_(o.params_),
      layers_(o.layers_),
      restartPending_(o.restartPending_),
      warned_(o.warned_) {
  // The controller is shared, but behaviours hold data of their own, so each is cloned from the
  // source's instance rather than from the prototype and keeps what it has gathered so far.
  if (o.behaviours_) {
    behaviours_ = std::make_shared<BehaviourTable>();
    behaviours_->resize(o.behaviours_->size());
    for (size_t l = 0; l < o.behaviours_->size(); ++l) {
      auto& from = (*o.behaviours_)[l];
      auto& to = (*behaviours_)[l];
      to.resize(from.size());
      for (size_t s = 0; s < from.size(); ++s)
        for (auto& b : from[s]) to[s].push_back({b.clone(*b.behaviour), b.clone});
    }
  }
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  // StepLayer holds references into the controller and layers_ while it calls behaviours, so a
  // swap asked for meanwhile waits until Evaluate ends. If several are asked for, the last one
  // wins.
  if (evaluating_) {
    pendingController_ = std::move(controller);
    controllerPending_ = true;
    return;
  }
  controller_ = std::move(controller);
  // These are indexed by the old controller's parameters, layers and states and would be wrong for
  // the new one. They fill again on demand, and no OnStateExit is called for the states dropped
  // here.
  params_.clear();
  layers_.clear();
  behaviours_.reset();
  pose_.Reset();
  warned_.clear();
  restartPending_ = false;
}

// ---- preparation ----

void Animator::EnsureParameters() const {
  if (!controller_) return;
  const auto& ps = controller_->parameters();
  // Only appends: values already set stay, and parameters the controller has gained since get
  // their defaults. Afterwards an index from FindParameter is valid in params_ too.
  while (params_.size() < ps.size()) {
    const auto& p = ps[params_.size()];
    params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
}

void Animator::EnsureLayers() const {
  if (!controller_) return;
  EnsureParameters();
  const size_t n = static_cast<size_t>(controller_->layerCount());
  while (layers_.size() < n) {
    LayerState s;
    // The first layer gets weight 1 whatever its default says; the others take theirs from the
    // controller.
    s.weight = layers_.empty() ? 1 : controller_->layer(static_cast<int>(layers_.size())).defaultWeight;
    layers_.push_back(s);
  }
}

// Creates the copies for all states, so that GetBehaviour also finds behaviours of states that
// were never entered.
void Animator::EnsureBehaviours() {
  if (!controller_) return;
  for (int l = 0; l < controller_->layerCount(); ++l)
    for (size_t s = 0; s < controller_->layer(l).states.size(); ++s) BehavioursOf(l, static_cast<int>(s));
}

// Returns this animator's behaviours for one state, making the missing ones, or null if there is
// no such state. The pointer leads into the nested vectors, so a later call that grows the table
// may invalidate it; the behaviours themselves sit behind unique_ptr and do not move.
std::vector<Animator::BehaviourInstance>* Animator::BehavioursOf(int layer, int state) {
  const AnimatorState* proto = State(layer, state);
  if (!proto) return nullptr;
  if (!behaviours_) behaviours_ = std::make_shared<BehaviourTable>();
  BehaviourTable& table = *behaviours_;
  if (table.size() <= static_cast<size_t>(layer)) table.resize(static_cast<size_t>(layer) + 1);
  auto& row = table[static_cast<size_t>(layer)];
  if (row.size() <= static_cast<size_t>(state)) row.resize(static_cast<size_t>(state) + 1);
  auto& list = row[static_cast<size_t>(state)];
  // Behaviours attached since this animator last looked get their copies now.
  while (list.size() < proto->behaviours.size()) {
    const auto& p = proto->behaviours[list.size()];
    list.push_back({p.clone(*p.prototype), p.clone});
  }
  return &list;
}

// Puts the layers back to no current state, so the next StepLayer enters the default one. Weights
// survive, parameters are not touched, and no OnStateExit is called.
void Animator::Restart() {
  for (auto& l : layers_) {
    LayerState fresh;
    fresh.weight = l.weight;
    fresh.request = l.request;  // a Play asked for on re-enabling still happens
    l = fresh;
  }
  restartPending_ = false;
}

void Animator::Rebind() {
  // The pose is being filled and applied during an evaluation, so dropping its bindings waits for
  // the end.
  if (evaluating_) {
    rebindPending_ = true;
    return;
  }
  pose_.Reset();
}

void Animator::OnEnable() { World::Get().GetSystem<AnimationSystem>().Add(this); }

void Animator::OnDisable() {
  // The world or the system may already be gone here, so both are looked up without requiring
  // them.
  if (World* w = World::Current())
    if (auto* system = w->FindSystem<AnimationSystem>()) system->Remove(this);
  // Only marks the restart; Evaluate carries it out. Until then the state queries answer as if the
  // default state were current at time 0.
  if (!keepAnimatorStateOnDisable) restartPending_ = true;
}

// ---- parameters ----

void Animator::WarnOnce(const std::string& key, std::string_view text) const {
  // Keys decide what counts as the same warning. Those for a missing controller, a type mismatch,
  // a layer or a destination start with '#', which keeps them apart from the plain parameter names
  // used for missing parameters.
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Log::Warning(Cat("Animator on '", gameObject() ? gameObject()->name : std::string(), "': ", text));
}

// Finds the index shared by the controller's parameters and params_, or warns once and returns -1.
// On success params_ is already long enough for it, so callers index without a further check.
int Animator::Parameter(std::string_view name, const char* use) const {
  if (!controller_) {
    WarnOnce("#controller", Cat(use, ": there is no controller"));
    return -1;
  }
  int i = controller_->FindParameter(name);
  if (i < 0) {
    WarnOnce(std::string(name), Cat(use, ": parameter '", name, "' does not exist"));
    return -1;
  }
  EnsureParameters();
  return i;
}

// Returns true when the type is wrong, so callers can leave in the same condition that tests the
// index.
bool Animator::Mismatch(bool ok, std::string_view name) const {
  if (ok) return false;
  WarnOnce(Cat("#type ", name), Cat("parameter '", name, "' is of another type"));
  return true;
}

void Animator::SetFloat(std::string_view name, float value) {
  int i = Parameter(name, "SetFloat");
  if (i < 0 || Mismatch(controller_->parameters()[static_cast<size_t>(i)].type == Type::Float, name)) return;
  params_[static_cast<size_t>(i)].f = value;
}

float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, "GetFloat");
  if (i < 0 || Mismatch(controller_->parameters()[static_cast<size_t>(i)].type == Type::Float, name)) return 0;
  return params_[static_cast<size_t>(i)].f;
}

void Animator::SetInteger(std::string_view name, int value) {
  int i = Parameter(name, "SetInteger");
  if (i < 0 || Mismatch(controller_->parameters()[static_cast<size_t>(i)].type == Type::Int, name)) return;
  params_[static_cast<size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view name) const {
  int i = Parameter(name, "GetInteger");
  if (i < 0 || Mismatch(controller_->parameters()[static_cast<size_t>(i)].type == Type::Int, name)) return 0;
  return params_[static_cast<size_t>(i)].i;
}

namespace {
// Bools and triggers share the field b, which is why their setters and getters accept both.
bool IsBoolLike(Type t) { return t == Type::Bool || t == Type::Trigger; }
}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
  int i = Parameter(name, "SetBool");
  if (i < 0 || Mismatch(IsBoolLike(controller_->parameters()[static_cast<size_t>(i)].type), name)) return;
  params_[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, "GetBool");
  if (i < 0 || Mismatch(IsBoolLike(controller_->parameters()[static_cast<size_t>(i)].type), name)) return false;
  return params_[static_cast<size_t>(i)].b;
}

void Animator::SetTrigger(std::string_view name) {
  int i = Parameter(name, "SetTrigger");
  if (i < 0 || Mismatch(IsBoolLike(controller_->parameters()[static_cast<size_t>(i)].type), name)) return;
  params_[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  int i = Parameter(name, "ResetTrigger");
  if (i < 0 || Mismatch(IsBoolLike(controller_->parameters()[static_cast<size_t>(i)].type), name)) return;
  params_[static_cast<size_t>(i)].b = false;
}

bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

// ---- layers ----

int Animator::layerCount() const { return controller_ ? controller_->layerCount() : 0; }

std::string Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return controller_->layer(layer).name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int l = 0; l < layerCount(); ++l)
    if (controller_->layer(l).name == layerName) return l;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  // The first layer is the base of the pose and weighs 1 here, in SampleLayer and in
  // SetLayerWeight, which ignores a change to it without a warning.
  if (layer == 0) return 1;
  EnsureLayers();
  return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    WarnOnce(Cat("#layer ", layer), Cat("SetLayerWeight: there is no layer ", layer));
    return;
  }
  EnsureLayers();
  if (layer > 0) layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// ---- states ----

const AnimatorState* Animator::State(int layer, int state) const {
  if (!controller_ || layer < 0 || layer >= controller_->layerCount()) return nullptr;
  const auto& states = controller_->layer(layer).states;
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  return &states[static_cast<size_t>(state)];
}

float Animator::Multiplier(const AnimatorState& state) const {
  if (state.speedParameter.empty()) return 1;
  // The index is cached in the state, which belongs to the controller, so the search by name runs
  // once. A name that is not found stays negative and is looked for again on the next call.
  if (state.speedParameterIndex < 0) state.speedParameterIndex = controller_->FindParameter(state.speedParameter);
  const int i = state.speedParameterIndex;
  if (i < 0) {
    WarnOnce(state.speedParameter, Cat("speed parameter '", state.speedParameter, "' does not exist"));
    return 1;
  }
  EnsureParameters();
  return params_[static_cast<size_t>(i)].f;
}

double Animator::ClipSeconds(const AnimatorState& state) const {
  // A state without a clip counts as one second long. The lower bound keeps the divisions in
  // StepLayer finite for a clip of no length.
  if (!state.motion) return 1;
  return std::max(static_cast<double>(state.motion->length()), 1e-4);
}

double Animator::StateSeconds(const AnimatorState& state) const {
  // Real seconds for one pass at the state's own speed: a 2 s clip at speed 2 with multiplier 2
  // takes 0.5 s. The absolute value gives backward play a positive length, and at rate 0 the
  // clip's own length stands in for an endless one.
  double rate = std::abs(static_cast<double>(state.speed) * Multiplier(state));
  return rate > 0 ? ClipSeconds(state) / rate : ClipSeconds(state);
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
  AnimatorStateInfo info;
  const AnimatorState* s = State(layer, state);
  if (!s) return info;
  info.name = s->name;
  info.tag = s->tag;
  info.layerName = controller_->layer(layer).name;
  info.normalizedTime = static_cast<float>(time);
  info.speed = s->speed;
  info.speedMultiplier = Multiplier(*s);
  info.length = static_cast<float>(StateSeconds(*s));
  info.loop = s->motion && s->motion->isLooping();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  EnsureLayers();
  const LayerState& r = layers_[static_cast<size_t>(layer)];
  // With nothing entered yet, or a restart pending, the answer is the state the next evaluation
  // would begin with, though it has not been entered.
  if (r.current < 0 || restartPending_) return Info(layer, controller_->layer(layer).DefaultStateIndex(), 0);
  return Info(layer, r.current, r.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || restartPending_) return {};
  EnsureLayers();
  const LayerState& r = layers_[static_cast<size_t>(layer)];
  return r.next < 0 ? AnimatorStateInfo{} : Info(layer, r.next, r.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  if (layer < 0 || layer >= layerCount() || restartPending_) return false;
  EnsureLayers();
  return layers_[static_cast<size_t>(layer)].next >= 0;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
  return layer >= 0 && layer < layerCount() && controller_->layer(layer).IndexOf(stateName) >= 0;
}

std::shared_ptr<AnimationClip> Animator::GetCurrentClip(int layer) const {
  if (layer < 0 || layer >= layerCount()) return nullptr;
  EnsureLayers();
  const LayerState& r = layers_[static_cast<size_t>(layer)];
  const AnimatorState* s = State(layer, r.current < 0 || restartPending_ ? controller_->layer(layer).DefaultStateIndex() : r.current);
  return s ? s->motion : nullptr;
}

void Animator::Enqueue(std::string_view stateName, int layer, Request request, const char* use) {
  if (!controller_) {
    WarnOnce("#controller", Cat(use, ": there is no controller"));
    return;
  }
  // A negative layer means the first one that has the state; the loop ends on the first match and
  // sets layer to it. A layer that is too high leaves state at -1 and ends in the warning below.
  int state = -1;
  if (layer < 0) {
    for (int l = 0; l < layerCount() && state < 0; ++l) {
      state = controller_->layer(l).IndexOf(stateName);
      if (state >= 0) layer = l;
    }
  } else if (layer < layerCount()) {
    state = controller_->layer(layer).IndexOf(stateName);
  }
  if (state < 0) {
    Log::Warning(Cat("Animator on '", gameObject() ? gameObject()->name : std::string(), "': ", use, ": no state '",
                     stateName, "'"));
    return;
  }
  EnsureLayers();
  request.state = state;
  // Each layer has one slot, so a second Play or CrossFade before the layer's next step replaces
  // the first.
  layers_[static_cast<size_t>(layer)].request = request;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Request q;
  q.kind = Request::Kind::Play;
  q.timeGiven = Given(normalizedTime);
  q.time = q.timeGiven ? normalizedTime : 0;
  Enqueue(stateName, layer, q, "Play");
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float offset) {
  Request q;
  q.kind = Request::Kind::Fade;
  q.timeGiven = Given(offset);
  q.time = q.timeGiven ? offset : 0;
  q.duration = normalizedDuration;
  // A fraction of the current state's length. It becomes seconds in ApplyRequest, since the
  // current state may change before then.
  q.fixedDuration = false;
  Enqueue(stateName, layer, q, "CrossFade");
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float offset) {
  Request q;
  q.kind = Request::Kind::Fade;
  q.timeGiven = Given(offset);
  q.time = q.timeGiven ? offset : 0;
  q.duration = seconds;
  q.fixedDuration = true;
  Enqueue(stateName, layer, q, "CrossFadeInFixedTime");
}

// ---- transitions ----

int Animator::Destination(int layer, const AnimatorStateTransition& t) const {
  // Resolved by name once and cached in the transition. Take reads destinationIndex directly and
  // relies on FindTransition having come through here.
  if (t.destinationIndex < 0) {
    t.destinationIndex = controller_->layer(layer).IndexOf(t.destination);
    if (t.destinationIndex < 0) WarnOnce(Cat("#dest ", t.destination), Cat("transition to a missing state '", t.destination, "'"));
  }
  return t.destinationIndex;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  if (c.parameterIndex < 0) {
    c.parameterIndex = controller_->FindParameter(c.parameter);
    if (c.parameterIndex < 0) {
      WarnOnce(c.parameter, Cat("a transition tests a missing parameter '", c.parameter, "'"));
      // A condition on a missing parameter does not hold, so its transition is not taken.
      return false;
    }
  }
  const size_t i = static_cast<size_t>(c.parameterIndex);
  const Type type = controller_->parameters()[i].type;
  const ParameterValue& v = params_[i];
  // Brings every type to one number, with bools and triggers as 1 or 0, so that If and IfNot work
  // on numbers as well: an int of 5 satisfies If.
  const double x = type == Type::Float ? v.f : type == Type::Int ? v.i : (v.b ? 1 : 0);
  switch (c.mode) {
    case AnimatorConditionMode::If: return x != 0;
    case AnimatorConditionMode::IfNot: return x == 0;
    case AnimatorConditionMode::Greater: return x > c.threshold;
    case AnimatorConditionMode::Less: return x < c.threshold;
    // Ints are compared as ints after the threshold loses its fraction, so a threshold of 3.0
    // matches exactly 3. Other types compare the number itself.
    case AnimatorConditionMode::Equals: return type == Type::Int ? v.i == static_cast<int>(c.threshold) : x == c.threshold;
    case AnimatorConditionMode::NotEqual: return type == Type::Int ? v.i != static_cast<int>(c.threshold) : x != c.threshold;
  }
  return false;
}

// Returns the first transition that can be taken in this step, or null. Those from any state come
// before the current state's own, so they win when both are ready. Exit times are measured on the
// current state in both lists.
const AnimatorStateTransition* Animator::FindTransition(int layer, double previous, double now) const {
  const AnimatorControllerLayer& l = controller_->layer(layer);
  const int current = layers_[static_cast<size_t>(layer)].current;
  const AnimatorState& state = l.states[static_cast<size_t>(current)];
  const bool loops = state.motion && state.motion->isLooping();
  // All conditions must hold along with the exit time; with neither, a transition is ready at its
  // first check.
  auto ready = [&](const AnimatorStateTransition& t) {
    if (!ExitReached(t, previous, now, loops)) return false;
    for (auto& c : t.conditions)
      if (!Holds(c)) return false;
    return true;
  };
  for (auto& t : l.anyStateTransitions) {
    int d = Destination(layer, t);
    // An any-state transition into the current state would start it over in each frame its
    // conditions hold, so it needs canTransitionToSelf.
    if (d < 0 || (d == current && !t.canTransitionToSelf)) continue;
    if (ready(t)) return &t;
  }
  for (auto& t : state.transitions) {
    if (Destination(layer, t) < 0) continue;
    if (ready(t)) return &t;
  }
  return nullptr;
}

// ---- the frame ----

bool Animator::Call(int layer, int state, double time, Phase phase, const Ref<Animator>& self) {
  // Noted even for a state without behaviours; StepLayer uses the list to leave out the Update
  // call in the frame a state is entered.
  if (phase == Phase::Enter) entered_.push_back(state);
  std::vector<BehaviourInstance>* found = BehavioursOf(layer, state);
  if (!found || found->empty()) return true;
  std::shared_ptr<BehaviourTable> keep = behaviours_;  // a behaviour may swap the controller
  // The behaviours as they are now: one may make the table grow while it is called.
  callScratch_.clear();
  for (auto& b : *found) callScratch_.push_back(b.behaviour.get());
  const AnimatorStateInfo info = Info(layer, state, time);
  for (size_t i = 0; i < callScratch_.size(); ++i) {
    StateMachineBehaviour& b = *callScratch_[i];
    switch (phase) {
      case Phase::Enter: b.OnStateEnter(*this, info, layer); break;
      case Phase::Update: b.OnStateUpdate(*this, info, layer); break;
      case Phase::Exit: b.OnStateExit(*this, info, layer); break;
    }
    if (!self) return false;
  }
  return true;
}

void Animator::Gather(const AnimatorState& state, double from, double to, bool includeFrom) {
  const AnimationClip* clip = state.motion.get();
  if (!clip || clip->events().empty()) return;
  eventScratch_.clear();
  clip->CollectEvents(from, to, includeFrom, clip->isLooping() ? clip->wrapMode : WrapMode::Once, eventScratch_);
  // The clip's pointer goes along with the event, because the event belongs to the clip and is
  // sent only after all layers have stepped.
  for (const AnimationEvent* e : eventScratch_) events_.push_back({state.motion, e});
}

// Carries out a Play or CrossFade on a layer that already has a current state. Returns false when
// a behaviour destroyed the animator.
bool Animator::ApplyRequest(int layer, const Request& q, const Ref<Animator>& self) {
  LayerState& r = layers_[static_cast<size_t>(layer)];
  const AnimatorState& from = controller_->layer(layer).states[static_cast<size_t>(r.current)];
  // A duration of 0.25 on a state lasting 2 s fades for 0.5 s. Play gives 0, and a cross-fade of
  // no length is handled just like it.
  float fade = q.kind == Request::Kind::Fade ? (q.fixedDuration ? q.duration : q.duration * static_cast<float>(StateSeconds(from))) : 0;
  // A fade under way is dropped and its destination exited, unless the request is a fade to that
  // same state. next is cleared before the call, so a behaviour asking then sees no transition.
  if (r.next >= 0 && !(fade > 0 && r.next == q.state)) {
    int next = r.next;
    r.next = -1;
    if (!Call(layer, next, r.nextTime, Phase::Exit, self)) return false;
  }
  if (fade > 0) {
    if (r.next == q.state) return true;  // already fading there
    r.next = q.state;
    r.nextTime = q.time;
    // Makes the first step gather events lying exactly on the start time as well; later steps
    // leave out their start, so no event is met twice.
    r.nextFresh = true;
    r.fadeDuration = fade;
    r.fadeElapsed = 0;
    return Call(layer, q.state, r.nextTime, Phase::Enter, self);
  }
  // Switching to the state already current calls neither Exit nor Enter; it only moves the time,
  // and only if one was given.
  if (q.state == r.current) {
    if (q.timeGiven) {
      r.time = q.time;
      r.currentFresh = true;
    }
    return true;
  }
  if (!Call(layer, r.current, r.time, Phase::Exit, self)) return false;
  r.current = q.state;
  r.time = q.time;
  r.currentFresh = true;
  return Call(layer, q.state, r.time, Phase::Enter, self);
}

bool Animator::Take(int layer, const AnimatorStateTransition& t, const Ref<Animator>& self) {
  LayerState& r = layers_[static_cast<size_t>(layer)];
  // Triggers are used up before any behaviour is called, so one set again in OnStateEnter stays
  // set for a later transition. Holds has already cached the indices read here.
  for (auto& c : t.conditions)
    if (c.parameterIndex >= 0 && controller_->parameters()[static_cast<size_t>(c.parameterIndex)].type == Type::Trigger)
      params_[static_cast<size_t>(c.parameterIndex)].b = false;
  const int destination = t.destinationIndex;
  const AnimatorState& from = controller_->layer(layer).states[static_cast<size_t>(r.current)];
  const double seconds = t.hasFixedDuration ? t.duration : t.duration * StateSeconds(from);
  // Without a fade the states swap at once, with Exit before Enter. With one, the old state stays
  // current and gets its Exit only when StepLayer finishes the fade.
  if (seconds <= 0) {
    if (!Call(layer, r.current, r.time, Phase::Exit, self)) return false;
    r.current = destination;
    r.time = t.offset;
    r.currentFresh = true;
    return Call(layer, destination, r.time, Phase::Enter, self);
  }
  r.next = destination;
  r.nextTime = t.offset;
  r.nextFresh = true;
  r.fadeDuration = static_cast<float>(seconds);
  r.fadeElapsed = 0;
  return Call(layer, destination, r.nextTime, Phase::Enter, self);
}

// Moves one layer on by dt, in a fixed order: enter a default state if there is none, apply the
// request, advance the times, finish a fade or take a transition, then call Update. It returns
// early when the animator is gone or the layer has no default state; Evaluate checks self to tell
// these apart.
void Animator::StepLayer(int layer, float dt, const Ref<Animator>& self) {
  const AnimatorControllerLayer& l = controller_->layer(layer);
  LayerState& r = layers_[static_cast<size_t>(layer)];
  entered_.clear();
  if (r.current < 0 || r.current >= static_cast<int>(l.states.size())) {
    const int d = l.DefaultStateIndex();
    if (d < 0) return;
    r.current = d;
    r.time = 0;
    r.currentFresh = true;
    r.next = -1;
    if (!Call(layer, d, 0, Phase::Enter, self)) return;
  }
  if (r.request.kind != Request::Kind::None) {
    const Request q = r.request;
    // Emptied before it is applied, so a Play called by a behaviour during the switch is kept for
    // this layer's next step instead of being wiped.
    r.request = Request();
    if (!ApplyRequest(layer, q, self)) return;
  }
  // At dt 0 the request above and the Update calls below still run; times, events, fades and
  // transitions stand still.
  if (dt != 0) {
    const AnimatorState& cur = l.states[static_cast<size_t>(r.current)];
    const double previous = r.time;
    // Seconds become a share of the clip: 0.1 s at speed 2 on a 4 s clip adds 0.05. A negative
    // speed lowers the time.
    r.time += dt * static_cast<double>(cur.speed) * Multiplier(cur) / ClipSeconds(cur);
    Gather(cur, previous, r.time, r.currentFresh);
    r.currentFresh = false;
    if (r.next >= 0) {
      const AnimatorState& next = l.states[static_cast<size_t>(r.next)];
      const double before = r.nextTime;
      r.nextTime += dt * static_cast<double>(next.speed) * Multiplier(next) / ClipSeconds(next);
      Gather(next, before, r.nextTime, r.nextFresh);
      r.nextFresh = false;
      // Fades run on the animator's time and ignore the speeds of the two states. The absolute
      // value lets a fade finish during backward play too.
      r.fadeElapsed += std::abs(dt);
      if (r.fadeElapsed >= r.fadeDuration) {
        if (!Call(layer, r.current, r.time, Phase::Exit, self)) return;
        r.current = r.next;
        r.time = r.nextTime;
        // The start of this state was already covered while it was fading in, so its events there
        // must not be gathered again.
        r.currentFresh = false;
        r.next = -1;
      }
    } else if (const AnimatorStateTransition* t = FindTransition(layer, previous, r.time)) {
      if (!Take(layer, *t, self)) return;
    }
  }
  auto fresh = [&](int s) { return std::find(entered_.begin(), entered_.end(), s) != entered_.end(); };
  const int current = r.current, next = r.next;
  // A state entered in this step has had its Enter and waits a frame for its first Update. During
  // a fade both states get one, the outgoing state first.
  if (!fresh(current) && !Call(layer, current, r.time, Phase::Update, self)) return;
  if (next >= 0 && !fresh(next)) Call(layer, next, r.nextTime, Phase::Update, self);
}

void Animator::SampleLayer(int layer) {
  const LayerState& r = layers_[static_cast<size_t>(layer)];
  if (r.current < 0) return;
  const float weight = layer == 0 ? 1 : r.weight;
  // Only the pose is left out at weight 0. StepLayer has run all the same, so the layer's states,
  // events and behaviours go on.
  if (weight <= 0) return;
  const auto& states = controller_->layer(layer).states;
  // The next state's share: 0.1 s into a 0.4 s fade gives 0.25, leaving 0.75 for the current one.
  const float f = r.next >= 0 && r.fadeDuration > 0 ? Mathf::Clamp01(r.fadeElapsed / r.fadeDuration) : 0;
  auto add = [&](int index, double time, float w) {
    const AnimatorState& s = states[static_cast<size_t>(index)];
    // A state without a clip adds nothing to the layer, though its time still runs.
    if (!s.motion) return;
    const WrapMode mode = s.motion->isLooping() ? s.motion->wrapMode : WrapMode::Once;
    pose_.Add(s.motion, s.motion->LocalTime(time, mode), w);
  };
  pose_.BeginLayer();
  add(r.current, r.time, 1 - f);
  if (r.next >= 0) add(r.next, r.nextTime, f);
  pose_.EndLayer(weight);
}

void Animator::CallMotionHandlers(const Ref<Animator>& self) {
  GameObject* go = gameObject();
  // Collected before the first call, because a handler may add or remove components and upset the
  // loop over them.
  std::vector<Behaviour*> handlers;
  for (auto& c : go->components())
    if (dynamic_cast<AnimatorMoveHandler*>(c.get()))
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) handlers.push_back(b);
  for (Behaviour* b : handlers) {
    if (!self) return;
    // Tested right before each call, so a handler switched off by an earlier one is left out in
    // the same frame.
    if (!b->IsAlive() || b->IsDestroying() || !b->isActiveAndEnabled()) continue;
    dynamic_cast<AnimatorMoveHandler*>(b)->OnAnimatorMove();
  }
}

void Animator::Evaluate(float deltaTime) {
  // A behaviour or event receiver calling Evaluate would reuse the scratch lists and layer state
  // in the middle of their use.
  if (evaluating_) {
    Log::Warning("Animator.Evaluate was called from inside its own evaluation; ignored");
    return;
  }
  if (!controller_ || !gameObject()) return;
  const std::shared_ptr<AnimatorController> keep = controller_;
  const Ref<Animator> self(this);
  // Must come before the layers step, so that they begin from their default states.
  if (restartPending_) Restart();
  EnsureLayers();
  evaluating_ = true;
  // The speed is read once; a change made by a behaviour counts from the next evaluation.
  const float dt = deltaTime * speed_;
  events_.clear();
  pose_.Begin(transform());
  for (int layer = 0; layer < keep->layerCount(); ++layer) {
    // Each layer is sampled right after its own step, so pose_ receives the layers in order and a
    // behaviour of a later layer can no longer alter what an earlier one added.
    StepLayer(layer, dt, self);
    if (!self) return;
    SampleLayer(layer);
  }
  pose_.Apply();
  if (!self) return;
  // Events call by name on this object, in the order they were met.
  std::vector<PendingEvent> events;
  // Moved to a local list, which outlives the animator if a receiver destroys it, and with it the
  // clips that own the events. Sending comes after the pose is applied, so receivers find the
  // object in this frame's pose.
  events.swap(events_);
  for (auto& e : events) {
    gameObject()->SendMessage(e.event->functionName, e.event->parameter);
    if (!self) return;
  }
  events.clear();
  if (events_.empty()) events_.swap(events);  // keep the storage
  // Has to be cleared before SetController below, which would otherwise only put the controller
  // off again.
  evaluating_ = false;
  if (controllerPending_) {
    controllerPending_ = false;
    SetController(std::move(pendingController_));
  }
  if (rebindPending_) {
    rebindPending_ = false;
    pose_.Reset();
  }
  // Runs last, outside the evaluation, so a handler that sets a controller has it replaced at
  // once.
  CallMotionHandlers(self);
}

}  // namespace engine
