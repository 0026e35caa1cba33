/*
 * Answers a component's transform, name and tag from its GameObject, falling back to null, an
 * empty string and "Untagged" while it has none.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string empty;
  return gameObject_ ? gameObject_->name : empty;
}

const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag : untagged;
}

bool Component::CompareTag(std::string_view t) const { return tag() == t; }

}  // namespace engine
