#pragma once
// One lane of the jump game. Started, it takes a random speed between the controller's bounds
// and a spawn interval that falls linearly with it (the fastest lane every
// minPlaneSpawningInterval, the slowest every maxPlaneSpawningInterval), fills itself with
// initialPlanes planes spaced as the stream will be, and then spawns one plane at its own
// position per interval until stopRandom, counting time only while movement is not frozen.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine
class GameJumpManager;

class SpawnerController : public engine::Behaviour {
 public:
  int initialPlanes = 7;
  engine::Vector3 planeMoveDirection{0};
  bool stopRandom = true;
  float planeSpeed = 0;
  engine::Ref<engine::GameObject> gameManagerObj;
  engine::Ref<GameJumpManager> gameManager;
  float waitTime = 0;

  // (Re)starts the lane; a spawning routine of an earlier use stops first, so a lane taken back
  // from the pool spawns one stream.
  void GetStarted();
  engine::Routine SpawnPlanes(int initialPlanes);
  void SpawnNewPlane(const engine::Vector3& planePosition);

  void Start() override;
};
