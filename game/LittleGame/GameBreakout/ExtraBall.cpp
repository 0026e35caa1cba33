/*
 * Copies the ball template at the pickup's position and launches it in the same call, so it waits
 * for no tap.
 */
#include "LittleGame/GameBreakout/ExtraBall.h"

#include "LittleGame/GameBreakout/Ball.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void ExtraBall::OnPickup() {
  const GameObject* prefab = BallPrefab.get();
  if (!prefab) return;
  GameObject* ball = Object::Instantiate(prefab, transform()->position(), Quaternion(1, 0, 0, 0));
  if (Ball* b = ball->GetComponent<Ball>()) b->Launch();
}
