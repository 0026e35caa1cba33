#pragma once
// The playback of one clip by name in a legacy Animation: read and set its time, speed and
// weight through Animation::GetState("Woggle").

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"

namespace engine {

class AnimationState {
 public:
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0;   // seconds since the clip's start; past its length on loops
  float speed = 1;  // 1 plays forward at game time, 0 holds, negative plays backward
  float weight = 0;
  bool enabled = false;  // playing
  // Default takes the Animation's own mode, then Once.
  WrapMode wrapMode = WrapMode::Default;

  float length() const { return clip ? clip->length() : 0; }
  float normalizedTime() const;
  void SetNormalizedTime(float normalized) { time = normalized * length(); }

 private:
  friend class Animation;
  float fadeTarget_ = 1;
  float fadeRate_ = 0;  // weight per second toward the target; 0 when not fading
  bool stopWhenFaded_ = false;
  bool fresh_ = false;   // events at its start time still to come
  bool ending_ = false;  // played once to its end: stops once its last pose is written
};

}  // namespace engine
