#pragma once
// The jump game's controller, on the object tagged "GameManager". Lanes of moving platforms lie
// every jumpDistance along z, alternately from the left spawner (planes toward -x, from
// leftSpawnerX) and the right one (toward +x, from rightSpawnerX). Each hop of the figure adds a
// lane ahead on the side it belongs to and, from the third hop on, recycles the oldest lane of
// that side: it stops spawning, its planes stop, and it slides back to disappearZ, where its
// planes free themselves and the lane joins the pool. Planes and lanes are pooled.
//
// The run ends once: when the figure has fallen (a hop over no plane; everything freezes for 2 s)
// or when it has ridden out of view (no freeze). The HUD shows the game-over panel 1 s later.

#include <vector>

#include "LittleGame/GameJump/GameEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine
class PlayerController;
class SpawnerController;
class UIManager;

class GameJumpManager : public engine::Behaviour {
 public:
  static inline const engine::Vector3 kLeft{-1, 0, 0};
  static inline const engine::Vector3 kRight{1, 0, 0};

  // Raised at the start and at the game over.
  static inline engine::Event<GameEvent> NewGameEvent;
  // Inactive planes and lanes waiting for reuse; emptied at every start (entries whose object
  // has gone with an earlier scene read empty).
  static inline std::vector<engine::Ref<engine::GameObject>> freePlanes;
  static inline std::vector<engine::Ref<engine::GameObject>> freeSpawners;
  static inline engine::ProcessStatic<int> maxFreeSpawners{10};
  static inline engine::ProcessStatic<int> maxFreePlanes{20};

  // ---- set in the scene ----
  engine::Ref<PlayerController> playerController;
  engine::Ref<engine::GameObject> spawnerPrefab;
  engine::Ref<UIManager> uiManager;
  engine::Ref<engine::GameObject> gold;
  engine::Ref<engine::GameObject> firstPlane;  // its height is every lane's
  std::vector<engine::Ref<engine::GameObject>> planes;
  float jumpDistance = 3;
  float maxSpeedOfPlane = 6, minSpeedOfPlane = 4;
  float maxPlaneSpawningInterval = 1.3f, minPlaneSpawningInterval = 0.95f;
  float goldFrequency = 0;
  int initialRows = 3;
  float leftSpawnerX = 20, rightSpawnerX = -30;
  int disappearZ = -20;
  bool reuseObjects = true;

  // ---- the run ----
  bool gameOver = false, freezeAllMovement = false, playerBecameInvisible = false, playerHasFallen = false;
  std::vector<engine::Ref<engine::GameObject>> leftSpawnerList, rightSpawnerList;
  engine::Vector3 randomLeftPosition{0}, randomRightPosition{0};
  engine::Vector3 planePosition{0};  // declared for the scene, not read
  float planeSpeed = 0;              // declared for the scene, not read
  int leftCount = 0, rightCount = 0;
  bool check = false;  // the current hop has been handled

  // A lane on the side of `pos` (kLeft or kRight), from the pool or new, at that side's next place.
  SpawnerController* CreateSpawner(const engine::Vector3& pos);
  engine::Routine CRStartGame(int initialSpawners);
  engine::Routine CRGameOver();
  engine::Routine MoveRowBack(engine::Ref<engine::GameObject> rowSpawner);
  void SetGameOver();

  void Start() override;
  void Update() override;

 private:
  void RecycleOldestLane(std::vector<engine::Ref<engine::GameObject>>& lanes, int& count);
};
