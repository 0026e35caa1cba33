/*
 * Runs the jump game from loading to game over. Start clears the pools and the score and launches
 * CRStartGame, which lays the first lanes and raises the Start event that lets the figure drop in.
 * From then on Update follows the figure's isTouched and count to add and retire lanes, and ends
 * the run once either end flag is set. The static pools are shared with the planes, which free
 * themselves into one, and the spawners, which draw from it.
 */
#include "LittleGame/GameJump/GameJumpManager.h"

#include <algorithm>

#include "LittleGame/GameJump/PlaneController.h"
#include "LittleGame/GameJump/PlayerController.h"
#include "LittleGame/GameJump/ScoreManager.h"
#include "LittleGame/GameJump/SoundManager.h"
#include "LittleGame/GameJump/SpawnerController.h"
#include "LittleGame/GameJump/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

using namespace engine;
using Trovan::ScoreManager;
using Trovan::SoundManager;

namespace {

bool Holds(const std::vector<Ref<GameObject>>& pool, const GameObject* go) {
  return std::any_of(pool.begin(), pool.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
}

// The last live entry, taken out of the pool; entries whose object has gone are dropped.
GameObject* TakeLast(std::vector<Ref<GameObject>>& pool) {
  while (!pool.empty()) {
    GameObject* go = pool.back().get();
    pool.pop_back();
    if (go) return go;
  }
  return nullptr;
}

}  // namespace

void GameJumpManager::Start() {
  gameOver = false;
  if (ScoreManager* scores = ScoreManager::Instance.get()) scores->Reset();
  // Limits of 0 turn pooling off: a freed lane or plane then finds the pool full and is destroyed.
  if (!reuseObjects) {
    maxFreeSpawners = 0;
    maxFreePlanes = 0;
  }
  freePlanes.clear();
  freePlanes.reserve(static_cast<size_t>(std::max(0, maxFreePlanes.get())));
  freeSpawners.clear();
  freeSpawners.reserve(static_cast<size_t>(std::max(0, maxFreeSpawners.get())));
  StartRoutine("CRStartGame", CRStartGame(initialRows));
}

Routine GameJumpManager::CRStartGame(int initialSpawners) {
  if (UIManager* ui = uiManager.get()) ui->ShowLoading();
  const float y = firstPlane ? firstPlane->transform()->position().y : 0;
  // With jumpDistance 3 and three rows, the left lanes lie at z 3, 9 and 15 and the right ones at
  // 6, 12 and 18, so the sides interleave.
  randomLeftPosition = {leftSpawnerX, y, jumpDistance};
  for (int i = 0; i < initialSpawners; ++i) {
    CreateSpawner(kLeft);
    co_await NextFrame{};
  }
  randomRightPosition = {rightSpawnerX, y, 2 * jumpDistance};
  for (int i = 0; i < initialSpawners; ++i) {
    CreateSpawner(kRight);
    co_await NextFrame{};
  }
  co_await WaitForSeconds{1};
  if (UIManager* ui = uiManager.get()) ui->FinishLoading();
  NewGameEvent.Raise(GameEvent::Start);
}

SpawnerController* GameJumpManager::CreateSpawner(const Vector3& pos) {
  GameObject* lane = TakeLast(freeSpawners);
  const bool pooled = lane != nullptr;
  if (!lane) {
    if (!spawnerPrefab) return nullptr;
    lane = Object::Instantiate(spawnerPrefab.get());
    lane->transform()->SetPosition(Vector3(0));
  }
  auto* spawner = lane->GetComponent<SpawnerController>();
  const bool left = Approximately(pos, kLeft);
  Vector3& place = left ? randomLeftPosition : randomRightPosition;
  lane->transform()->SetPosition(place);
  (left ? leftSpawnerList : rightSpawnerList).emplace_back(lane);
  if (spawner) spawner->planeMoveDirection = left ? kLeft : kRight;
  place.z += 2 * jumpDistance;
  // A new lane starts itself from SpawnerController::Start; a pooled one needs this call, because
  // Start does not run again on reuse. The direction must be set first, since the spawning routine
  // reads it.
  if (pooled && spawner) spawner->GetStarted();
  return spawner;
}

void GameJumpManager::Update() {
  // gameOver is set before the routine starts, so the end flags, which stay true, cannot start it
  // again on the next frame.
  if (!gameOver && (playerHasFallen || playerBecameInvisible)) {
    gameOver = true;
    StartRoutine("CRGameOver", CRGameOver());
    return;
  }
  PlayerController* player = playerController.get();
  if (!player || gameOver) return;
  // isTouched stays true over many frames of one hop; check lets the first of them act and is
  // cleared once the landing has ended.
  if (player->isTouched && !check) {
    check = true;
    // Hop 1 adds a left lane and hop 2 a right one, continuing the order in which the lanes lie.
    const bool even = player->count % 2 == 0;
    CreateSpawner(even ? kRight : kLeft);
    if (player->count > 2) {
      if (even) RecycleOldestLane(rightSpawnerList, rightCount);
      else RecycleOldestLane(leftSpawnerList, leftCount);
    }
  }
  if (!player->isTouched) check = false;
}

// count is the index of this side's next lane to recycle. Recycled entries stay in the list, so
// the index moves on instead.
void GameJumpManager::RecycleOldestLane(std::vector<Ref<GameObject>>& lanes, int& count) {
  if (count < 0 || count >= static_cast<int>(lanes.size())) return;
  GameObject* lane = lanes[static_cast<size_t>(count)].get();
  if (!lane) return;
  if (auto* spawner = lane->GetComponent<SpawnerController>()) spawner->stopRandom = true;
  for (Transform* child : lane->transform()->children())
    if (child->gameObject()->CompareTag("Plane"))
      if (auto* plane = child->gameObject()->GetComponent<PlaneController>()) plane->stopMoving = true;
  StartRoutine(MoveRowBack(lane));
  ++count;
}

Routine GameJumpManager::MoveRowBack(Ref<GameObject> rowSpawner) {
  if (!rowSpawner) co_return;
  while (true) {
    GameObject* lane = rowSpawner.get();
    if (!lane) co_return;
    lane->transform()->Translate(Vector3(0, 0, -20) * Time::deltaTime(), Transform::Space::World);
    if (lane->transform()->position().z <= static_cast<float>(disappearZ)) break;
    co_await NextFrame{};
  }
  GameObject* lane = rowSpawner.get();
  if (!lane) co_return;
  // Freed planes are still children of the lane, so they are detached before it is destroyed or
  // pooled. The list is copied because detaching changes it.
  const std::vector<Transform*> children = lane->transform()->children();
  for (Transform* child : children) child->SetParent(nullptr, true);
  std::vector<Ref<GameObject>>& pool = freeSpawners;
  // A lane listed twice would later be handed out for two places at once.
  if (Holds(pool, lane)) co_return;
  if (static_cast<int>(pool.size()) >= maxFreeSpawners) Object::Destroy(lane);
  else pool.emplace_back(lane);
}

Routine GameJumpManager::CRGameOver() {
  if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(sounds->gameOver, true, 1);
  NewGameEvent.Raise(GameEvent::GameOver);
  if (playerHasFallen) {
    freezeAllMovement = true;
    co_await WaitForSeconds{2};
    freezeAllMovement = false;
  }
}

void GameJumpManager::SetGameOver() {
  gameOver = true;
  StartRoutine("CRGameOver", CRGameOver());
}
