#pragma once
// Legacy animation: clips played by name on the object and its children, without a state
// machine, advanced each frame with the animators (game time).
//
//   auto* anim = block->AddComponent<Animation>();
//   anim->AddClip(woggleClip);                 // by the clip's own name, "Woggle"
//   anim->playAutomatically = false;
//   ...
//   anim->Play("Woggle");
//   float wait = anim->GetClip("Woggle")->length();
//
// - Play(name) stops every other clip and plays this one at full weight, from where its time
//   stands (0 unless set or already playing); Play() plays the default clip (`clip`).
// - A clip that plays Once stops at its end, after its last pose has been written, and its time
//   returns to 0; Loop and PingPong carry on; ClampForever holds the last pose and keeps playing.
// - CrossFade fades the clip in over `fadeLength` seconds while the others fade out and stop.
// - Stop rewinds and stops; isPlaying is true while any clip plays.
// - Events call their method by name on this object (GameObject::SendMessage), once per pass.
// - With playAutomatically (the default) the default clip starts whenever the component is
//   enabled and nothing plays.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animation : public Behaviour {
 public:
  Animation() = default;
  // A copy plays the same clips from the same times and binds to its own children.
  Animation(const Animation& other);

  std::shared_ptr<AnimationClip> clip;  // the default clip
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;  // for clips whose own mode is Default

  // Adds a clip under a name (the clip's own name when empty); a name in use is replaced.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  void RemoveClip(std::string_view name);
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // The playback of a clip by name; null when there is none. The pointer stays valid until
  // clips are removed.
  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }

  bool Play();
  bool Play(std::string_view name);
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Writes the pose of the clips at their current times, without advancing.
  void Sample();
  // Advances by `deltaTime` seconds now; the engine calls it once a frame.
  void Evaluate(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PendingEvent {
    std::shared_ptr<AnimationClip> clip;
    const AnimationEvent* event;
  };
  void EnsureDefaultClip();
  const AnimationState* Find(std::string_view name) const;
  AnimationState* Find(std::string_view name);
  WrapMode ModeOf(const AnimationState& state) const;
  void WritePose();

  std::deque<AnimationState> states_;
  AnimationPose pose_;
  bool evaluating_ = false;
  std::vector<PendingEvent> events_;
  std::vector<const AnimationEvent*> eventScratch_;
};

}  // namespace engine
