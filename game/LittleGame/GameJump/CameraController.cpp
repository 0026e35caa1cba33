/*
 * Eases the camera after the figure in LateUpdate, once the frame's Update calls are done, and
 * holds still when the game is over.
 */
#include "LittleGame/GameJump/CameraController.h"

#include "LittleGame/GameJump/GameJumpManager.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

void CameraController::Start() {
  if (GameJumpManager* game = gameManager.get()) jumpDistance = game->jumpDistance;
  if (Transform* player = parentPlayer.get()) originalDeltaZ = transform()->position().z - player->position().z;
}

void CameraController::LateUpdate() {
  Transform* player = parentPlayer.get();
  GameJumpManager* game = gameManager.get();
  if (!player || (game && game->gameOver)) return;
  const float gap = transform()->position().z - player->position().z;
  // If the camera starts 10 behind and a hop is 3, target is -13: a gap of -15 moves it by 2 times
  // the frame time, a gap of -12 not at all.
  const float target = originalDeltaZ - jumpDistance;
  if (gap < target)
    transform()->Translate(Vector3(0, 0, (target - gap) * Time::smoothDeltaTime()), Transform::Space::World);
}
