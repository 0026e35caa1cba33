#pragma once
// Behaviour is the base of every component with lifecycle calls.
//
// Order of calls (see DESIGN.md):
// - A scene is built in two phases: the builder creates every object; then, object by object in
//   creation order, each active behaviour gets Awake and then OnEnable.
// - A behaviour created during play gets Awake and OnEnable as soon as its object is active in
//   the hierarchy, and Start once, before its first update of any kind.
// - Start, Update, FixedUpdate and LateUpdate run by ExecutionOrder(), then creation order.
// - OnEnable and OnDisable follow every later change of activation.
// - Routines end when the behaviour is destroyed or its object becomes inactive; they do not
//   resume on reactivation. Disabling the behaviour alone stops neither routines nor delayed
//   calls. Delayed calls run while the object is inactive and end with the behaviour.

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
struct Collision;

// The one argument a message by method name may carry.
using MessageArg = std::variant<std::monostate, bool, int, float, double, std::string>;
// A message argument as a number (false when it holds none).
bool MessageNumber(const MessageArg& arg, double& out);

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
  ~Behaviour() override = default;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;
  // Start has run.
  bool hasStarted() const { return started_; }

  // Calls run in ascending order of this value, then in creation order. Declared per type.
  virtual int ExecutionOrder() const { return 0; }

  // Once, when the object is first active in the hierarchy (after the scene's objects are made).
  virtual void Awake() {}
  // Each time the behaviour becomes enabled and its object active.
  virtual void OnEnable() {}
  // Once, before the first update of any kind.
  virtual void Start() {}
  virtual void Update() {}
  // Every fixed step of 0.02 s of game time, before the physics step.
  virtual void FixedUpdate() {}
  // After every Update, routine, animator and tween of the frame.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // When the behaviour goes (destroyed, or its scene unloaded), if it was ever awake.
  virtual void OnDestroy() {}
  // True on minimise or loss of focus, false on restore.
  virtual void OnApplicationPause(bool /*paused*/) {}
  // After a camera on this object has rendered.
  virtual void OnPostRender() {}
  // A renderer on this object was seen by an enabled camera and no longer is.
  virtual void OnBecameInvisible() {}
  // Contact calls (need at least one non-kinematic body) and trigger calls.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  // A message by method name: return true when the class knows the method.
  virtual bool ReceiveMessage(std::string_view /*method*/, const MessageArg& /*arg*/) { return false; }

  // Routines. StartRoutine runs the body at once up to its first wait before it returns.
  // Refused with a warning (returning an empty handle) when the object is inactive.
  RoutineHandle StartRoutine(std::string name, Routine routine);
  RoutineHandle StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }
  // Stops every routine of that name on this behaviour.
  void StopRoutine(std::string_view name);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Delayed calls by name, on game time.
  void Invoke(std::string name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

 protected:
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
