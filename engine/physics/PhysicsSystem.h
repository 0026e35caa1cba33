#pragma once
// The physics module's per-world work: it mirrors enabled colliders and bodies into a
// PhysicsWorld, runs its fixed step and sends the contact and trigger calls.
//
// Fixed step: transforms written by code (seen by Transform::version()) and changed collider
// fields go to the world; one 0.02 s step; dynamic bodies (and kinematic ones moved by
// MovePosition) write their poses back; then enter, stay and exit calls, collision ones with a
// Collision and trigger ones with the other collider, to both sides.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class Behaviour;

class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // The running world's system, made on first use; Find gives null when there is none yet.
  static PhysicsSystem& Get();
  static PhysicsSystem* Find();

  void FixedStep() override;

  // Brings transforms and collider fields into the world without stepping.
  void Sync();
  bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
  bool RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit);

  // ---- used by the components ----
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  PhysicsWorld& world() { return world_; }
  Rigidbody* BodyOf(const Collider& collider) const;
  // A kinematic body's pending MovePosition / MoveRotation.
  void MoveBody(Rigidbody& body, const Vector3* position, const Quaternion* rotation);

 private:
  struct ColliderRecord {
    Collider* collider = nullptr;
    uint64_t version = 0;
    bool placed = false;
    ColliderSettings pushed;
    Rigidbody* body = nullptr;
  };
  struct BodyRecord {
    Rigidbody* body = nullptr;
    uint64_t version = 0;
    bool hasMove = false;
    Vector3 movePosition{0};
    Quaternion moveRotation{1, 0, 0, 0};
  };

  Rigidbody* FindBodyFor(const Collider& collider) const;
  void WriteBack();
  void Dispatch();
  RaycastHit MakeHit(const PhysicsRayHit& h) const;

  PhysicsWorld world_;
  std::vector<ColliderRecord> colliders_;  // by world collider id
  std::vector<BodyRecord> bodies_;         // by world body id
  bool bodiesChanged_ = false;
};

}  // namespace engine
