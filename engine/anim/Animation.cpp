/*
 * Plays named clips by keeping a time, weight and fade for each. Play, CrossFade and Stop only
 * change these states; the pose follows at the next Evaluate or Sample. Evaluate advances times
 * and fades, collects events, writes the blended pose, stops finished clips and sends the events
 * last, because a handler may change the states or destroy the component.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// The pose, event lists and evaluating_ start fresh, so a copy made inside an event handler is not
// stuck as evaluating.
Animation::Animation(const Animation& o)
    : Behaviour(o), clip(o.clip), playAutomatically(o.playAutomatically), wrapMode(o.wrapMode), states_(o.states_) {}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
  if (!c) {
    Log::Warning("Animation.AddClip: no clip given");
    return;
  }
  if (name.empty()) name = c->name;
  if (AnimationState* existing = Find(name)) {
    // Only the clip and its mode change; time, weight and enabled carry over, so a playing name
    // goes on with the new clip.
    existing->clip = std::move(c);
    existing->wrapMode = existing->clip->wrapMode;
    return;
  }
  AnimationState s;
  s.name = std::move(name);
  s.wrapMode = c->wrapMode;
  s.clip = std::move(c);
  // Appending to a deque leaves pointers to its elements valid, which the pointers handed out by
  // GetState rely on.
  states_.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  const_cast<Animation*>(this)->EnsureDefaultClip();
  const AnimationState* s = Find(name);
  return s ? s->clip : nullptr;
}

// Matches by clip identity, not name. If a different clip already holds the default clip's name,
// AddClip replaces it.
void Animation::EnsureDefaultClip() {
  if (!clip) return;
  for (auto& s : states_)
    if (s.clip == clip) return;
  AddClip(clip);
}

const AnimationState* Animation::Find(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

AnimationState* Animation::Find(std::string_view name) {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
  EnsureDefaultClip();
  return Find(name);
}

// The state's mode wins, then the component's: Default with a component mode of Loop gives Loop,
// and Default for both gives Once.
WrapMode Animation::ModeOf(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (wrapMode != WrapMode::Default) return wrapMode;
  return WrapMode::Once;
}

bool Animation::Play() {
  EnsureDefaultClip();
  if (!clip) {
    Log::Warning(Cat("Animation on '", gameObject() ? gameObject()->name : std::string(), "': no default clip to play"));
    return false;
  }
  for (auto& s : states_)
    if (s.clip == clip) return Play(s.name);
  return false;
}

bool Animation::Play(std::string_view name) {
  EnsureDefaultClip();
  AnimationState* target = Find(name);
  if (!target) {
    Log::Warning(Cat("Animation on '", gameObject() ? gameObject()->name : std::string(), "': no clip named '", name, "'"));
    return false;
  }
  for (auto& s : states_) {
    if (&s == target) continue;
    s.enabled = false;
    s.time = 0;
    s.weight = 0;
    s.fadeRate_ = 0;
    s.stopWhenFaded_ = false;
  }
  // Only a new start is marked fresh for CollectEvents; replaying a clip that is already running
  // continues its current pass.
  if (!target->enabled) target->fresh_ = true;
  target->enabled = true;
  target->weight = 1;
  target->fadeTarget_ = 1;
  target->fadeRate_ = 0;
  target->stopWhenFaded_ = false;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  EnsureDefaultClip();
  AnimationState* target = Find(name);
  if (!target) {
    Log::Warning(Cat("Animation on '", gameObject() ? gameObject()->name : std::string(), "': no clip named '", name, "'"));
    return;
  }
  // Also keeps the division below away from zero.
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  // Weight change per second: a 0.5 s fade gives 2, so a 0.1 s step takes a weight from 1 to 0.8.
  // A clip starting at 0.5 gets there in half the time.
  const float rate = 1 / fadeLength;
  for (auto& s : states_) {
    if (&s == target || !s.enabled) continue;
    s.fadeTarget_ = 0;
    s.fadeRate_ = rate;
    s.stopWhenFaded_ = true;
  }
  // A target that is already playing keeps its weight and rises from there, without a jump.
  if (!target->enabled) {
    target->enabled = true;
    target->weight = 0;
    target->fresh_ = true;
  }
  target->fadeTarget_ = 1;
  target->fadeRate_ = rate;
  target->stopWhenFaded_ = false;
}

// Leaves the objects in their last pose, since nothing is written here.
void Animation::Stop() {
  for (auto& s : states_) {
    s.enabled = false;
    s.time = 0;
    s.weight = 0;
    s.fadeRate_ = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = Find(name)) {
    s->enabled = false;
    s->time = 0;
    s->weight = 0;
    s->fadeRate_ = 0;
  }
}

void Animation::Rewind() {
  for (auto& s : states_) s.time = 0;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = Find(name)) s->time = 0;
}

// A clip that is fading out still counts until its weight reaches 0.
bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = Find(name);
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  for (auto& s : states_)
    if (s.enabled) return true;
  return false;
}

void Animation::WritePose() {
  pose_.Begin(transform());
  pose_.BeginLayer();
  for (auto& s : states_) {
    if (!s.enabled || !s.clip || s.weight <= 0) continue;
    // Time is not wrapped here: 5 s into a looping 2 s clip passes 2.5, and LocalTime applies the
    // mode. A clip of zero length is sampled at 0.
    const float len = s.clip->length();
    pose_.Add(s.clip, s.clip->LocalTime(len > 0 ? s.time / len : 0, ModeOf(s)), s.weight);
  }
  pose_.EndLayer(1);
  pose_.Apply();
}

void Animation::Sample() {
  if (!gameObject() || evaluating_) return;
  WritePose();
}

void Animation::Evaluate(float deltaTime) {
  if (evaluating_) {
    Log::Warning("Animation.Evaluate was called from inside its own evaluation; ignored");
    return;
  }
  if (!gameObject()) return;
  // Tells after each outside call whether this component still exists; once it does not, no member
  // may be touched.
  const Ref<Animation> self(this);
  evaluating_ = true;
  events_.clear();
  for (auto& s : states_) {
    if (!s.enabled || !s.clip) continue;
    const WrapMode mode = ModeOf(s);
    // The floor keeps the divisions below finite for an empty clip.
    const double len = std::max(static_cast<double>(s.clip->length()), 1e-4);
    const float before = s.time;
    s.time += deltaTime * s.speed;
    if (s.fadeRate_ > 0) {
      s.weight = s.weight < s.fadeTarget_ ? std::min(s.fadeTarget_, s.weight + s.fadeRate_ * deltaTime)
                                          : std::max(s.fadeTarget_, s.weight - s.fadeRate_ * deltaTime);
      // Exact comparison works because min and max clamp the weight onto the target.
      if (s.weight == s.fadeTarget_) {
        s.fadeRate_ = 0;
        if (s.stopWhenFaded_) {
          s.stopWhenFaded_ = false;
          s.enabled = false;
          s.time = 0;
          // A clip that has faded out adds neither events nor pose in this step.
          continue;
        }
      }
    }
    eventScratch_.clear();
    s.clip->CollectEvents(before / len, s.time / len, s.fresh_, mode, eventScratch_);
    // Holding the clip keeps it alive if a handler removes it before the event is sent.
    for (const AnimationEvent* e : eventScratch_) events_.push_back({s.clip, e});
    s.fresh_ = false;
    // Only flagged here, so that WritePose still includes the final pose. Backward play ends at 0
    // instead of at the length.
    if (mode == WrapMode::Once && (s.speed >= 0 ? s.time >= len : s.time <= 0)) s.ending_ = true;
  }
  WritePose();
  if (!self) return;
  // A clip played once stops after its last pose.
  for (auto& s : states_) {
    if (!s.ending_) continue;
    s.ending_ = false;
    s.enabled = false;
    s.time = 0;
  }
  // Moved to a local because a handler may destroy this component and its members with it.
  std::vector<PendingEvent> events;
  events.swap(events_);
  for (auto& e : events) {
    gameObject()->SendMessage(e.event->functionName, e.event->parameter);
    if (!self) return;
  }
  // Cleared only after the events, so a handler calling Evaluate or Sample is ignored.
  evaluating_ = false;
}

void Animation::OnEnable() {
  World::Get().GetSystem<AnimationSystem>().Add(this);
  // States keep their enabled flag while the component is disabled, so a clip that was playing
  // resumes instead of the default starting.
  if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDisable() {
  if (World* w = World::Current())
    if (auto* system = w->FindSystem<AnimationSystem>()) system->Remove(this);
}

}  // namespace engine
