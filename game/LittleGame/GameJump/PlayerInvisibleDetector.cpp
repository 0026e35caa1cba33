/*
 * Reports the figure's disappearance to the game manager, whose next Update ends the run.
 */
#include "LittleGame/GameJump/PlayerInvisibleDetector.h"

#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void PlayerInvisibleDetector::OnBecameInvisible() {
  Transform* model = transform()->parent();
  if (!model) return;
  // Two levels above the model, with a missing level giving null. The model is destroyed even when
  // no controller is found there.
  Transform* holder = model->parent() ? model->parent()->parent() : nullptr;
  if (holder)
    if (auto* player = holder->gameObject()->GetComponent<PlayerController>())
      if (GameJumpManager* game = player->gameManager.get()) game->playerBecameInvisible = true;
  Object::Destroy(model->gameObject(), 1);
}
