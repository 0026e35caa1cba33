#pragma once
// What a contact call tells a behaviour about the other side.

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Rigidbody;

struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // its body, when it has one
  // The other side's velocity minus this side's, at the start of the step that found the change.
  Vector3 relativeVelocity{0};
  std::vector<ContactPoint> contacts;  // empty on exit

  // The other collider's object.
  GameObject* gameObject() const;
  // The other body's transform, or else the other collider's.
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  ContactPoint GetContact(int index) const { return contacts.at(index); }
};

}  // namespace engine
