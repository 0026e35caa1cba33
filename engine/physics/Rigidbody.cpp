/*
 * Keeps a body's settings and velocity on the component and forwards them to the physics world
 * while the body is in it. A non-negative physicsId_ marks that state: OnEnable registers the body
 * with the physics system, and OnDisable, OnDestroy and the destructor ask for its removal.
 * Setters store the setting first and then push the whole struct, so changes made outside the
 * world are not lost. Velocities and poses are read from the world when possible, otherwise from
 * the stored fields or the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Reads through the accessors, because the fields may be stale while the other body is simulated.
// physicsId_ is not copied, so the copy starts outside the world.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), settings_(other.settings_), velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody::~Rigidbody() {
  if (physicsId_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::Find()) s->RemoveBody(this);
}

void Rigidbody::PushSettings() {
  if (physicsId_ < 0) return;
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->world().SetBodySettings(physicsId_, settings_);
}

void Rigidbody::SetMass(float mass) {
  // Keeps the mass above zero: SetMass(-2) stores 1e-7.
  settings_.mass = mass > 0 ? mass : 1e-7f;
  PushSettings();
}

void Rigidbody::SetDrag(float drag) {
  settings_.drag = std::max(drag, 0.0f);
  PushSettings();
}

void Rigidbody::SetAngularDrag(float drag) {
  settings_.angularDrag = std::max(drag, 0.0f);
  PushSettings();
}

void Rigidbody::SetUseGravity(bool use) {
  settings_.useGravity = use;
  PushSettings();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Setting the same value again must not disturb the velocity.
  if (settings_.isKinematic == kinematic) return;
  settings_.isKinematic = kinematic;
  // Clears the stored values too, so a body made dynamic again outside the world starts at rest.
  if (kinematic) velocity_ = angularVelocity_ = Vector3(0);
  PushSettings();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
  settings_.constraints = constraints;
  PushSettings();
}

Vector3 Rigidbody::velocity() const {
  if (settings_.isKinematic) return Vector3(0);
  if (physicsId_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::Find()) return s->world().Velocity(physicsId_);
  return velocity_;
}

// Ignored for kinematic bodies. In the world only the simulation's value changes; velocity_ is
// left as it was.
void Rigidbody::SetVelocity(const Vector3& v) {
  if (settings_.isKinematic) return;
  if (physicsId_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::Find()) return s->world().SetVelocity(physicsId_, v);
  velocity_ = v;
}

Vector3 Rigidbody::angularVelocity() const {
  if (settings_.isKinematic) return Vector3(0);
  if (physicsId_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::Find()) return s->world().AngularVelocity(physicsId_);
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (settings_.isKinematic) return;
  if (physicsId_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::Find()) return s->world().SetAngularVelocity(physicsId_, w);
  angularVelocity_ = w;
}

Vector3 Rigidbody::position() const {
  if (physicsId_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::Find()) {
      // Sync comes before the read, so the pose returned is the one after it.
      s->Sync();
      return s->world().BodyPosition(physicsId_);
    }
  return transform()->position();
}

Quaternion Rigidbody::rotation() const {
  if (physicsId_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::Find()) {
      s->Sync();
      return s->world().BodyRotation(physicsId_);
    }
  return transform()->rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Outside the world the force is dropped, not queued for later.
  if (physicsId_ < 0) return;
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->world().AddForce(physicsId_, force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (physicsId_ < 0) return;
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->world().AddTorque(physicsId_, torque, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
  PhysicsSystem* s = physicsId_ >= 0 ? PhysicsSystem::Find() : nullptr;
  if (s && settings_.isKinematic) {
    // The null rotation means that only a position is requested; MoveRotation does the reverse.
    s->MoveBody(*this, &position, nullptr);
  } else {
    transform()->SetPosition(position);
  }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  PhysicsSystem* s = physicsId_ >= 0 ? PhysicsSystem::Find() : nullptr;
  if (s && settings_.isKinematic) {
    s->MoveBody(*this, nullptr, &rotation);
  } else {
    transform()->SetRotation(rotation);
  }
}

void Rigidbody::OnEnable() { PhysicsSystem::Get().AddBody(this); }

void Rigidbody::OnDisable() {
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->RemoveBody(this);
}

void Rigidbody::OnDestroy() {
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->RemoveBody(this);
}

}  // namespace engine
