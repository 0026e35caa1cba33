/*
 * Resolves a hit to scene objects: the transform prefers the body's, while the game object is the
 * collider's own, so the two can differ.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const {
  if (rigidbody) return rigidbody->transform();
  return collider ? collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
