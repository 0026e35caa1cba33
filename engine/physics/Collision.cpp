/*
 * Finds the other side's object and transform, preferring the body's transform because the body
 * may sit on a parent of the collider's object.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Transform* Collision::transform() const {
  if (rigidbody) return rigidbody->transform();
  return collider ? collider->transform() : nullptr;
}

}  // namespace engine
