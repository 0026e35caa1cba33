#pragma once
// Routines are C++20 coroutines owned by a Behaviour:
//
//   Routine Blink() { co_await WaitForSeconds{0.5f}; lamp->SetActive(false); }
//   StartRoutine("Blink", Blink());
//
// Waits: WaitForSeconds (game time), WaitForSecondsRealtime, NextFrame, WaitForEndOfFrame,
// WaitForFixedUpdate, WaitUntil, WaitWhile, another Routine (run as a nested routine), a
// RoutineHandle of a routine started elsewhere, and an asynchronous operation.
// A wait of t seconds resumes in the first frame whose game time has reached its start + t,
// never in the frame it began. An end-of-frame wait started from an end-of-frame resume resumes
// at the next frame's end.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Behaviour;
class AsyncOperation;

enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Condition, Child, Done };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;
  long frame = 0;
  bool fromEndOfFrame = false;  // started while end-of-frame routines were resuming
  std::function<bool()> ready;  // for Condition
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;  // a nested routine being awaited
    bool done = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as a nested routine: at once up to its first wait, then the
  // caller resumes when it has finished.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{Release()}; }

 private:
  Handle handle_ = nullptr;
};

// Shared between a running routine and the handles that refer to it.
struct RoutineState {
  bool finished = false;
};

// Refers to a started routine: to stop it or to wait for it to finish.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Valid() const { return static_cast<bool>(state_); }
  bool Finished() const { return !state_ || state_->finished; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  bool operator==(const RoutineHandle&) const = default;

  struct Awaiter {
    std::shared_ptr<RoutineState> state;
    bool await_ready() const noexcept { return !state || state->finished; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double until = 0, std::function<bool()> ready = {});
}

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

// Resumes after the cameras and the interface have drawn this frame.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};

// Resumes after the next fixed step (with its physics step).
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::FixedUpdate); }
  void await_resume() const noexcept {}
};

// Checked once a frame after Update, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Condition, 0, condition); }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    auto c = condition;
    detail::SetWait(h, WaitKind::Condition, 0, [c] { return !c(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
