#pragma once
// The answer to a camera or microphone authorisation, filled on the main loop at the start of
// a later frame. A routine can wait for it:
//
//   auto request = Application::RequestUserAuthorization(Application::UserAuthorization::WebCam);
//   co_await *request;
//   if (!request->granted()) co_return;

#include <memory>

#include "engine/time/Routine.h"

namespace engine {

class AuthorizationRequest {
 public:
  bool isDone() const { return state_->done; }
  bool granted() const { return state_->granted; }

  struct Awaiter {
    std::shared_ptr<const bool> done;
    bool await_ready() const noexcept { return *done; }
    void await_suspend(Routine::Handle h) const {
      auto d = done;
      detail::SetWait(h, WaitKind::Condition, 0, [d] { return *d; });
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{std::shared_ptr<const bool>(state_, &state_->done)}; }

  // Used by the device side.
  void Answer(bool granted) {
    state_->granted = granted;
    state_->done = true;
  }

 private:
  struct State {
    bool done = false;
    bool granted = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
