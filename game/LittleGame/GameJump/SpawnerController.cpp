/*
 * Feeds one lane with planes. GetStarted picks a random speed for the lane, derives the interval
 * from it and restarts SpawnPlanes, which fills the lane and then adds a plane per interval until
 * stopRandom is set. The manager sets the direction before a lane starts and stopRandom when it
 * retires it.
 */
#include "LittleGame/GameJump/SpawnerController.h"

#include <algorithm>
#include <vector>

#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/PlaneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

void SpawnerController::Start() {
  gameManagerObj = GameObject::FindWithTag("GameManager");
  if (GameObject* go = gameManagerObj.get()) gameManager = go->GetComponent<GameJumpManager>();
  GetStarted();
}

void SpawnerController::GetStarted() {
  GameJumpManager* game = gameManager.get();
  if (!game) return;
  // A reused lane may still have its old routine waiting; clearing stopRandom would let it go on
  // beside the new one.
  StopRoutine("SpawnPlanes");
  stopRandom = false;
  const float lo = game->minSpeedOfPlane, hi = game->maxSpeedOfPlane;
  planeSpeed = Random::Range(lo, hi);
  const float t = hi <= lo ? 0 : std::clamp((planeSpeed - lo) / (hi - lo), 0.0f, 1.0f);
  // Faster lanes spawn more often. With the defaults, speed 4 waits 1.3 s, speed 5 1.125 s and
  // speed 6 0.95 s.
  waitTime = game->maxPlaneSpawningInterval + (game->minPlaneSpawningInterval - game->maxPlaneSpawningInterval) * t;
  StartRoutine("SpawnPlanes", SpawnPlanes(initialPlanes));
}

Routine SpawnerController::SpawnPlanes(int count) {
  // The distance a plane covers in one interval, so the first planes stand as if spawning had long
  // been under way: at speed 5, 5.625 units apart.
  const float spacing = planeSpeed * waitTime;
  for (int i = 1; i <= count; ++i)
    SpawnNewPlane(transform()->position() + planeMoveDirection * (spacing * static_cast<float>(i)));
  while (!stopRandom) {
    GameJumpManager* game = gameManager.get();
    if (!game) co_return;
    if (game->freezeAllMovement) {
      co_await NextFrame{};
      continue;
    }
    SpawnNewPlane(transform()->position());
    float waited = 0;
    while (waited < waitTime) {
      co_await NextFrame{};
      game = gameManager.get();
      if (!game) co_return;
      // Frozen time does not count, so the gap between planes is the same after a freeze.
      if (!game->freezeAllMovement) waited += Time::deltaTime();
    }
  }
}

void SpawnerController::SpawnNewPlane(const Vector3& planePosition) {
  GameJumpManager* game = gameManager.get();
  if (!game) return;
  std::vector<Ref<GameObject>>& pool = GameJumpManager::freePlanes;
  // Planes destroyed with an earlier scene leave empty entries; removing them means any pick below
  // is a live plane.
  std::erase_if(pool, [](const Ref<GameObject>& r) { return !r; });
  GameObject* plane = nullptr;
  const bool pooled = !pool.empty();
  if (pooled) {
    const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())));
    plane = pool[pick].get();
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  } else {
    if (game->planes.empty()) return;
    const GameObject* original =
        game->planes[static_cast<size_t>(Random::Range(0, static_cast<int>(game->planes.size())))].get();
    if (!original) return;
    plane = Object::Instantiate(original);
  }
  plane->transform()->SetParent(transform(), true);
  plane->transform()->SetPosition(planePosition);
  auto* controller = plane->GetComponent<PlaneController>();
  if (controller) {
    controller->dir = planeMoveDirection;
    controller->speed = planeSpeed;
  }
  // A new plane calls GetStarted from its own Start. A pooled one is restarted here, after its
  // position is set, because a coin is placed relative to it.
  if (pooled) {
    plane->SetActive(true);
    if (controller) controller->GetStarted();
  }
}
