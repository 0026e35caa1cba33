#pragma once
// A handle on a tween started from code, to set it up in one chain right after starting it:
//   Tween::MoveLocal(go, {0, 2, 0}, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete([] {...});
// Settings made in the frame the tween started take effect before it moves. An empty handle
// (no world, no object) accepts every call and does nothing.

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/CodeTween.h"

namespace engine {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<CodeTween> t) : t_(std::move(t)) {}

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  // n loops (-1: for ever); Yoyo plays every second loop backwards.
  TweenHandle& SetLoops(int n, CodeTween::LoopType type = CodeTween::LoopType::Restart);
  TweenHandle& SetIgnoreTimeScale(bool on);
  TweenHandle& OnComplete(std::function<void()> fn);
  // Sends the method by name to the target object at the end (a message, see GameObject).
  TweenHandle& OnCompleteMessage(const std::string& method);

  bool IsActive() const { return t_ && t_->active(); }
  bool IsFinished() const { return t_ && t_->finished(); }
  void Kill(bool complete = false);
  bool valid() const { return t_ != nullptr; }

 private:
  std::shared_ptr<CodeTween> t_;
};

}  // namespace engine
