#pragma once
// One tween started from code (see Tween): its timing and what it changes. It takes its start
// values when it begins (after its delay), runs on game time unless it ignores the time scale,
// and ends quietly if its target object goes.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

class CodeTween {
 public:
  enum class LoopType { Restart, Yoyo };

  Ref<GameObject> target;
  bool targeted = false;  // false for value tweens without an owner
  float duration = 1;
  float delay = 0;
  Ease ease = Easing::kDefault;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  bool ignoreTimeScale = false;
  std::function<void()> begin;            // takes the start values
  std::function<void(float)> apply;       // shows an eased progress
  std::function<void()> complete;
  std::string completeMessage;            // a method name sent to the target at the end
  long createdFrame = -1;

  bool killed() const { return killed_; }
  bool finished() const { return finished_; }
  bool active() const { return !killed_ && !finished_; }
  // One frame; false once the tween is over (finished, killed or its target gone).
  bool Advance(float scaledDelta, float unscaledDelta, long frame);
  // Jumps to the end (calling the completion) or just stops.
  void Kill(bool complete);

 private:
  void Begin();
  void Finish();

  bool begun_ = false, killed_ = false, finished_ = false;
  double delayLeft_ = -1;
  double elapsed_ = 0;
  int loopsDone_ = 0;
};

}  // namespace engine
