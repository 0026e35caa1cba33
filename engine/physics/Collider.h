#pragma once
// The base of the 3D colliders. A collider takes part in physics while it is enabled and its
// object is active in the hierarchy; otherwise it meets no ray, contact or trigger. Its fields
// are read at the next physics step or query.
//
// - It moves with the nearest enabled Rigidbody on its object or a parent (attachedRigidbody);
//   without one it is static and follows its object.
// - Collision calls need at least one non-kinematic body in the pair; trigger calls need at least
//   one body of either kind. Colliders of the same body never meet.
// - Contact and trigger calls go to the behaviours of its object and, when it differs, of its
//   body's object; disabled behaviours receive them too, behaviours being destroyed do not. A
//   collider disabled or removed while touching leaves without an exit call.
// - Shapes are given in the object's space and scaled by the object's lossy scale.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

class Collider : public Behaviour {
 public:
  Collider() = default;
  Collider(const Collider& other);  // copies the settings; the copy registers itself
  ~Collider() override;

  bool isTrigger = false;
  std::shared_ptr<PhysicMaterial> sharedMaterial;  // none: friction 0.6, no bounce

  // The body moving this collider, or null for a static one.
  Rigidbody* attachedRigidbody() const;
  // A ray against this collider only, whatever its layer; false while it takes part in nothing
  // and when the origin lies inside it.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity) const;

  // The shape before the object's scale.
  virtual ColliderShape Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  int physicsId_ = -1;  // the collider in the physics world while it is registered
};

}  // namespace engine
