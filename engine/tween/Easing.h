#pragma once
// Easing curves: how a tween's progress (0 to 1 over its time) maps to the share of the way it
// has gone. Back curves overshoot (OutBack passes the end by about 10 % and settles). Tweens
// made from code use kDefault (OutQuad: quick start, gentle stop) unless told otherwise;
// tween components default to Linear.

namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack };

class Easing {
 public:
  static constexpr Ease kDefault = Ease::OutQuad;
  // t is clamped to 0..1; the result is 0 at 0 and 1 at 1 (back curves leave 0..1 between).
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
