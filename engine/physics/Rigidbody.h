#pragma once
// A body moved by the physics simulation (or, kinematic, by code), carrying the colliders on its
// object and below it. See DESIGN.md:
// - A transform written by code reaches physics before the next step: a dynamic body is
//   teleported and keeps its velocity; a kinematic body follows it, pushing what it sweeps.
// - After each step a dynamic body writes its pose back to its transform.
// - AddForce acts over the next physics step only (dv = F * 0.02 / m for ForceMode::Force) and
//   waits while frames run no step. Turning a body kinematic zeroes its velocity, which then
//   reads zero; kinematic bodies ignore forces.
// - Gravity is (0, -9.81, 0). Drag slows a body by v / (1 + drag * 0.02) each step.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody : public Behaviour {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);  // copies the settings and the velocity
  ~Rigidbody() override;

  float mass() const { return settings_.mass; }
  void SetMass(float mass);
  float drag() const { return settings_.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return settings_.angularDrag; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return settings_.useGravity; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return settings_.isKinematic; }
  void SetIsKinematic(bool kinematic);
  // RigidbodyConstraints flags.
  uint32_t constraints() const { return settings_.constraints; }
  void SetConstraints(uint32_t constraints);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& w);
  // The body's pose in the simulation.
  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce(Vector3(x, y, z), mode); }
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A kinematic body moves there over the next step (its transform follows after the step);
  // a dynamic one is put there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  void PushSettings();

  BodySettings settings_;
  Vector3 velocity_{0}, angularVelocity_{0};  // kept while the body is out of the world
  int physicsId_ = -1;
};

}  // namespace engine
