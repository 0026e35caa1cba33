/*
 * Passes chained settings to the shared CodeTween, returning the same handle each time so that
 * calls can follow one another.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenHandle& TweenHandle::SetDelay(float s) {
  // A negative delay becomes 0.
  if (t_) t_->delay = std::max(0.0f, s);
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease e) {
  if (t_) t_->ease = e;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int n, CodeTween::LoopType type) {
  if (t_) {
    // Zero loops count as one; other numbers, -1 included, go through unchanged.
    t_->loops = n == 0 ? 1 : n;
    t_->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool on) {
  if (t_) t_->ignoreTimeScale = on;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (t_) t_->complete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnCompleteMessage(const std::string& method) {
  if (t_) t_->completeMessage = method;
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (t_) t_->Kill(complete);
}

}  // namespace engine
