#include "engine/tween/CodeTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CodeTween::Begin() {
  begun_ = true;
  if (begin) begin();
}

void CodeTween::Finish() {
  finished_ = true;
  if (complete) {
    auto c = complete;
    c();
  }
  if (!completeMessage.empty())
    if (GameObject* go = target.get()) go->SendMessage(completeMessage);
}

void CodeTween::Kill(bool completeIt) {
  if (!active()) return;
  if (completeIt && (!targeted || target)) {
    if (!begun_) Begin();
    bool yoyoBack = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    if (apply) apply(yoyoBack ? 0.0f : 1.0f);
    Finish();
    return;
  }
  killed_ = true;
}

bool CodeTween::Advance(float scaled, float unscaled, long frame) {
  if (!active()) return false;
  if (targeted && !target) {
    killed_ = true;
    return false;
  }
  if (frame == createdFrame) return true;  // counting starts with the next frame
  double dt = ignoreTimeScale ? unscaled : scaled;
  if (!begun_) {
    if (delayLeft_ < 0) delayLeft_ = delay;
    // A delay is over in the first frame whose time has reached it (within rounding).
    if (dt < delayLeft_ - 1e-6) {
      delayLeft_ -= dt;
      return true;
    }
    dt = std::max(0.0, dt - delayLeft_);
    if (dt < 1e-6) dt = 0;
    delayLeft_ = 0;
    Begin();
  }
  elapsed_ += dt;
  constexpr double kEnd = 1e-6;
  for (;;) {
    bool backwards = loopType == LoopType::Yoyo && loopsDone_ % 2 == 1;
    double t = duration > 0 ? elapsed_ / duration : 1;
    if (t < 1 - kEnd) {
      float e = Easing::Evaluate(ease, static_cast<float>(t));
      if (apply) apply(backwards ? 1 - e : e);
      return true;
    }
    if (apply) apply(backwards ? 0.0f : 1.0f);
    ++loopsDone_;
    if ((loops >= 0 && loopsDone_ >= loops) || duration <= 0) {
      Finish();
      return false;
    }
    // A restarting loop goes back to the start values it took at the beginning.
    elapsed_ -= duration;
  }
}

}  // namespace engine
