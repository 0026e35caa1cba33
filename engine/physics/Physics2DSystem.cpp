/*
 * Holds the current world's enabled 2D colliders as plain pointers it does not own, so a collider
 * must be removed before it dies.
 */
#include "engine/physics/Physics2DSystem.h"

#include <algorithm>

namespace engine {

Physics2DSystem& Physics2DSystem::Get() { return World::Get().GetSystem<Physics2DSystem>(); }

Physics2DSystem* Physics2DSystem::Find() {
  World* w = World::Current();
  return w ? w->FindSystem<Physics2DSystem>() : nullptr;
}

void Physics2DSystem::Add(Collider2D* collider) {
  // Adding twice must not duplicate an entry, and the earlier place is kept.
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Physics2DSystem::Remove(Collider2D* collider) { std::erase(colliders_, collider); }

}  // namespace engine
