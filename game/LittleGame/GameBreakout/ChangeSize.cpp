/*
 * Finds the paddle by name and adds to its local scale, so an x of 0.5 with an increase of -0.3
 * ends at 0.4.
 */
#include "LittleGame/GameBreakout/ChangeSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void ChangeSize::OnPickup() {
  GameObject* paddle = GameObject::Find("Paddle");
  if (!paddle) return;
  Transform* t = paddle->transform();
  t->SetLocalScale(glm::max(t->localScale() + SizeIncrease, MinimalPaddleSize));
}
