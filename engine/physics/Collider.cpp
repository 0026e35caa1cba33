/*
 * Ties a collider's life to its registration in the physics system: enabling adds it, while
 * disabling, destroying or deleting removes it. Queries are passed on to that system and come back
 * empty when there is none.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// physicsId_ is not copied and stays -1; with the source's id, AddCollider would take the copy for
// registered and skip it.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger(other.isTrigger), sharedMaterial(other.sharedMaterial) {}

Collider::~Collider() {
  if (physicsId_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::Find()) s->RemoveCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  PhysicsSystem* s = PhysicsSystem::Find();
  return s ? s->BodyOf(*this) : nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (physicsId_ < 0) return false;
  PhysicsSystem* s = PhysicsSystem::Find();
  return s && s->RaycastCollider(*this, ray, maxDistance, hit);
}

void Collider::OnEnable() { PhysicsSystem::Get().AddCollider(this); }

void Collider::OnDisable() {
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->RemoveCollider(this);
}

void Collider::OnDestroy() {
  // Removal after OnDisable is harmless, because RemoveCollider returns at once for an id of -1.
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->RemoveCollider(this);
}

}  // namespace engine
