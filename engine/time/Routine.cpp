/*
 * Manages the lifetime of coroutine frames and records what a suspended routine waits for. The
 * awaiters store a wait through detail::SetWait or, for a nested routine, link the child into the
 * parent's promise.
 */
#include "engine/time/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  Log::Error("A routine ended with an exception; it is stopped");
  done = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(Handle parent) {
  parent.promise().child = child;
  parent.promise().wait.kind = WaitKind::Child;
  child.resume();
  if (child.promise().done) {
    // The final suspend keeps a finished child's frame allocated, so it is destroyed by hand here.
    // The link and the wait are then cleared, since the parent goes on without suspending.
    child.destroy();
    parent.promise().child = nullptr;
    parent.promise().wait = {};
    return false;  // the nested routine finished at once: go on
  }
  return true;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
  // The lambda holds its own shared reference, so the state outlives the awaiter.
  auto s = state;
  detail::SetWait(h, WaitKind::Condition, 0, [s] { return s->finished; });
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  World* w = World::Current();
  // The deadline is absolute: 0.5 s begun at time 10 ends at 10.5.
  detail::SetWait(h, WaitKind::Seconds, (w ? w->clock.time : 0) + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  World* w = World::Current();
  detail::SetWait(h, WaitKind::Realtime, (w ? w->clock.realtime : 0) + seconds);
}

void AsyncOperation::Awaiter::await_suspend(Routine::Handle h) const {
  auto o = op;
  detail::SetWait(h, WaitKind::Condition, 0, [o] { return o->isDone(); });
}

}  // namespace engine
