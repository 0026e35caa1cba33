/*
 * Keeps a tween component's progress as a factor from 0 to 1 and moves it by elapsed time over
 * duration. Enabling registers it with TweenSystem, which then calls Advance each frame; Advance
 * spends the delay, steps the factor, applies the style and shows the result through Sample, where
 * easing is applied.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
constexpr double kEnd = 1e-6;  // progress this close to an end counts as there
}

void Tweener::AddOnFinished(Handler h) {
  if (h) finished_.push_back(std::move(h));
}

void Tweener::SetOnFinished(Handler h) {
  finished_.clear();
  AddOnFinished(std::move(h));
}

void Tweener::SetTweenFactor(float f) {
  factor_ = Mathf::Clamp01(f);
  Sample(static_cast<float>(factor_), false);
}

// Advance adds no time during the frame remembered here.
void Tweener::Arm() { armedFrame_ = World::Current() ? Time::frameCount() : -1; }

void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = direction_ < 0 ? 1 : 0;
  Sample(static_cast<float>(factor_), false);
  Arm();
}

// Progress and the delay are kept, so a tween reversed midway turns back from where it is.
void Tweener::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  if (!enabled()) Arm();
  SetEnabled(true);
}

void Tweener::Sample(float factor, bool finished) { OnUpdate(Easing::Evaluate(ease, factor), finished); }

void Tweener::OnEnable() {
  Arm();
  World::Get().GetSystem<TweenSystem>().Add(this);
}

void Tweener::OnDisable() {
  if (World* w = World::Current())
    if (auto* s = w->FindSystem<TweenSystem>()) s->Remove(this);
}

void Tweener::Advance(float scaledDelta, float unscaledDelta) {
  if (World::Current() && armedFrame_ == Time::frameCount()) {
    if (!started_) {
      started_ = true;
      delayLeft_ = delay;
    }
    return;
  }
  double dt = ignoreTimeScale ? unscaledDelta : scaledDelta;
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    // A delay is over in the first frame whose time has reached it (within rounding).
    if (dt < delayLeft_ - kEnd) {
      delayLeft_ -= dt;
      return;
    }
    // Time beyond the delay moves the tween: with 0.01 left and a step of 0.016, 0.006 is used.
    dt = std::max(0.0, dt - delayLeft_);
    if (dt < kEnd) dt = 0;
    delayLeft_ = 0;
  }
  double step = duration > 0 ? dt / duration : 2.0;
  factor_ += direction_ * step;
  if (style == Style::Loop) {
    // Wraps either way: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    if (factor_ > 1 + kEnd || factor_ < -kEnd) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    // Reflects at each end and turns round, repeatedly for a long step: 2.5 becomes -0.5, then
    // 0.5, with the direction back as it was.
    while (factor_ > 1 || factor_ < 0) {
      factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
      direction_ = -direction_;
    }
  }
  bool done = style == Style::Once &&
              (duration <= 0 || (direction_ > 0 && factor_ >= 1 - kEnd) || (direction_ < 0 && factor_ <= kEnd));
  if (!done) {
    Sample(static_cast<float>(Mathf::Clamp01(static_cast<float>(factor_))), false);
    return;
  }
  factor_ = direction_ > 0 ? 1 : 0;
  Sample(static_cast<float>(factor_), true);
  // Disabling comes before the handlers, so one that plays the tween again is not undone. The copy
  // lets them change the list.
  SetEnabled(false);
  auto snapshot = finished_;
  for (auto& h : snapshot) h();
}

}  // namespace engine
