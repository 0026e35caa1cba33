#pragma once
// The 3D physics world on Bullet: bodies, colliders, fixed steps, rays and the pairs of touching
// colliders. It knows nothing of game objects; the physics system mirrors components into it.
//
// - A collider belongs to at most one body; without one it is static and moved only by SetPose.
//   Its pose is the world pose and lossy scale of its object; the shape is scaled by it.
// - A dynamic body moves by the simulation; SetBodyPose teleports it and keeps its velocity.
//   A kinematic body moves by MoveBody, pushing dynamic bodies in the next step.
// - Step() runs one fixed step: pending forces, damping, Bullet, then the touching pairs, whose
//   changes Events() lists (enter, stay, exit; collision and trigger pairs).
// - Pairs follow DESIGN.md: a collision pair needs a non-kinematic body, a trigger pair a body of
//   either kind; colliders of the same body never pair. A removed collider leaves its pairs
//   silently (a disabled collider takes part in nothing).
// - Rays hit triggers and skip colliders containing their origin; mesh colliders are two-sided.

#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kGravity = -9.81f;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- bodies ----
  int AddBody(const BodySettings& settings, const Vector3& position, const Quaternion& rotation);
  // Its colliders stay, as static ones.
  void RemoveBody(int body);
  void SetBodySettings(int body, const BodySettings& settings);
  const BodySettings& GetBodySettings(int body) const;
  // Teleports the body (a dynamic one keeps its velocity) and the colliders attached to it.
  void SetBodyPose(int body, const Vector3& position, const Quaternion& rotation);
  // A kinematic body is at the pose at once (rays see it there) and the next step gives it the
  // velocity of that move, so it pushes what it sweeps; a dynamic one is teleported.
  void MoveBody(int body, const Vector3& position, const Quaternion& rotation);
  Vector3 BodyPosition(int body) const;
  Quaternion BodyRotation(int body) const;
  // Zero for kinematic bodies.
  Vector3 Velocity(int body) const;
  Vector3 AngularVelocity(int body) const;  // radians per second
  void SetVelocity(int body, const Vector3& v);
  void SetAngularVelocity(int body, const Vector3& w);
  // Applied in the next step; ignored by kinematic bodies.
  void AddForce(int body, const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(int body, const Vector3& torque, ForceMode mode = ForceMode::Force);
  bool IsBody(int body) const;

  // ---- colliders ----
  // `body` is -1 for a static collider. The pose is the world pose of the collider's object.
  int AddCollider(const ColliderSettings& settings, const Vector3& position, const Quaternion& rotation,
                  const Vector3& scale, int body = -1);
  void RemoveCollider(int collider);
  void SetColliderSettings(int collider, const ColliderSettings& settings);
  const ColliderSettings& GetColliderSettings(int collider) const;
  void SetColliderLayer(int collider, int layer);
  // The world pose and lossy scale of the collider's object. For a collider on a body this
  // fixes its place relative to the body (set the body's pose first).
  void SetColliderPose(int collider, const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  void AttachCollider(int collider, int body);  // -1 detaches
  int ColliderBody(int collider) const;
  bool IsCollider(int collider) const;
  // The world pose of the collider's object as the simulation has it (moves with its body).
  Vector3 ColliderPosition(int collider) const;
  Quaternion ColliderRotation(int collider) const;

  // ---- simulation ----
  void Step(float dt = kFixedStep);
  const std::vector<PhysicsContactEvent>& Events() const;

  // ---- queries ----
  // The nearest hit within maxDistance (Infinity for no limit) on a layer in mask.
  bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, PhysicsRayHit& hit) const;
  // Every collider hit, one hit each, nearest first.
  std::vector<PhysicsRayHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const;
  // Against one collider, whatever its layer.
  bool RaycastCollider(int collider, const Ray& ray, float maxDistance, PhysicsRayHit& hit) const;
  // True when the point lies inside the collider's shape (meshes contain nothing).
  bool ColliderContains(int collider, const Vector3& point) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
