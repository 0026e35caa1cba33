#pragma once
// The base of the tween components placed on widgets and 3D objects (TweenPosition,
// TweenRotation, TweenScale, TweenAlpha, TweenColor): from, to, duration, delay, easing and a
// style (once, loop, ping-pong).
//
// An enabled tween plays: it waits its delay, then goes from its start to its end over the
// duration on game time (real time when it ignores the time scale), advanced once a frame with
// the other tweens after Update. A tween started during a frame begins counting at the next.
// Played once, it ends exactly at its end (or start, played in reverse), disables itself and
// calls its finished handlers once; looping tweens never finish.
// ResetToBeginning() puts it back at its start (its end when reversed) and makes the delay
// count again; PlayForward() and PlayReverse() set the direction and enable it.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"

namespace engine {

class Tweener : public Behaviour {
 public:
  enum class Style { Once, Loop, PingPong };
  using Handler = std::function<void()>;

  Tweener() = default;
  Tweener(const Tweener&) = default;

  float duration = 1;
  float delay = 0;
  Style style = Style::Once;
  Ease ease = Ease::Linear;
  bool ignoreTimeScale = false;

  // Progress along the tween, 0 at the start and 1 at the end (before easing).
  float tweenFactor() const { return static_cast<float>(factor_); }
  void SetTweenFactor(float f);
  bool isForward() const { return direction_ > 0; }

  void AddOnFinished(Handler h);
  void SetOnFinished(Handler h);
  void ClearOnFinished() { finished_.clear(); }

  void ResetToBeginning();
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Reverses the direction and plays.
  void Toggle() { Play(direction_ < 0); }
  // Shows the tween at a factor (0..1) without playing.
  void Sample(float factor, bool finished);

  // ---- used by the tween system ----
  void Advance(float scaledDelta, float unscaledDelta);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Shows the tween at an eased factor (which back curves may push past 0..1).
  virtual void OnUpdate(float factor, bool finished) = 0;

 private:
  void Arm();

  double factor_ = 0;
  int direction_ = 1;
  bool started_ = false;
  double delayLeft_ = 0;
  long armedFrame_ = -1;
  std::vector<Handler> finished_;
};

}  // namespace engine
