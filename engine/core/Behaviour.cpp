/*
 * Keeps the enabled flag in step with paired OnEnable and OnDisable calls, and passes routines and
 * delayed calls to the current World with this behaviour as their owner. Without a current World,
 * starting or stopping does nothing and the queries answer false.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// A bool counts as 1 or 0. For a string or an empty argument `out` is left untouched.
bool MessageNumber(const MessageArg& arg, double& out) {
  if (auto* v = std::get_if<int>(&arg)) return out = *v, true;
  if (auto* v = std::get_if<float>(&arg)) return out = *v, true;
  if (auto* v = std::get_if<double>(&arg)) return out = *v, true;
  if (auto* v = std::get_if<bool>(&arg)) return out = *v ? 1 : 0, true;
  return false;
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the checks below, so the flag holds even when no callback is due yet, as on an
  // inactive object.
  enabled_ = enabled;
  if (!gameObject_ || IsDestroying() || !IsAlive()) return;
  Scene* scene = gameObject_->scene();
  if (!scene || scene->IsAssets() || !gameObject_->activeInHierarchy()) return;
  World* w = World::Current();
  if (!w) return;
  if (enabled) {
    if (!awoken_) return;  // Awake (and then OnEnable) is still to come
    if (!enabledCalled_) {
      // Set before the call, so that an OnEnable which disables its own behaviour still gets the
      // matching OnDisable.
      enabledCalled_ = true;
      OnEnable();
    }
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !IsDestroying() && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
  World* w = World::Current();
  if (!w || !routine.Valid()) return {};
  // Only the object's activity counts here, so a disabled behaviour on an active object can still
  // start routines.
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warning(Cat("Routine '", name, "' couldn't be started because the game object '",
                     gameObject_ ? gameObject_->name : std::string("?"), "' is inactive!"));
    return {};
  }
  if (IsDestroying()) return {};
  return w->StartRoutine(this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) {
  if (World* w = World::Current()) {
    std::string n(name);
    // The name goes by pointer because null means every routine, as StopAllRoutines uses it. The
    // invoke calls below follow the same convention.
    w->StopRoutines(this, &n);
  }
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  if (World* w = World::Current()) w->StopRoutine(this, handle);
}

void Behaviour::StopAllRoutines() {
  if (World* w = World::Current()) w->StopRoutines(this, nullptr);
}

bool Behaviour::IsRoutineRunning(std::string_view name) const {
  World* w = World::Current();
  return w && w->HasRoutine(this, name);
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> call) {
  World* w = World::Current();
  if (!w || IsDestroying()) return;
  // The rate of -1 marks a single call; InvokeRepeating accepts only rates above 0, so the two
  // cannot be confused.
  w->AddInvoke(this, std::move(name), delay, -1, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
  World* w = World::Current();
  if (!w || IsDestroying()) return;
  if (rate <= 0) {
    Log::Error(Cat("InvokeRepeating '", name, "': the repeat rate must be above 0"));
    return;
  }
  w->AddInvoke(this, std::move(name), delay, rate, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
  if (World* w = World::Current()) {
    std::string n(name);
    w->CancelInvokes(this, &n);
  }
}

void Behaviour::CancelInvoke() {
  if (World* w = World::Current()) w->CancelInvokes(this, nullptr);
}

bool Behaviour::IsInvoking(std::string_view name) const {
  World* w = World::Current();
  std::string n(name);
  return w && w->HasInvoke(this, &n);
}

bool Behaviour::IsInvoking() const {
  World* w = World::Current();
  return w && w->HasInvoke(this, nullptr);
}

}  // namespace engine
