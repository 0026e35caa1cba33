#pragma once
// The enabled 2D colliders of a world, in the order they were enabled.

#include <vector>

#include "engine/core/World.h"

namespace engine {

class Collider2D;

class Physics2DSystem : public System {
 public:
  static Physics2DSystem& Get();
  static Physics2DSystem* Find();

  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

 private:
  std::vector<Collider2D*> colliders_;
};

}  // namespace engine
