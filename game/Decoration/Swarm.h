#pragma once
// A flock: at its first frame birdsCount copies of the bird template are scattered as its
// children, each up to swarmRadius away along x, y and z; every physics step the whole flock
// bobs up and down by amplitude on a sine wave of speed degrees per second.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class Swarm : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> bird;
  int birdsCount = 0;
  float swarmRadius = 0;
  float birdsDistance = 1;
  float amplitude = 0;
  float speed = 0;
  float angle = 0;
  engine::Vector3 lastPosition{0, 0, 0};

  void Start() override;
  void FixedUpdate() override;
};
