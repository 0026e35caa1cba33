/*
 * Adds one coin to the running game and copies the template, unrotated, at the block's position;
 * either step is skipped when its link is empty.
 */
#include "LittleGame/GameBreakout/DropPowerUpOnHit.h"

#include "LittleGame/GameBreakout/GameBreakManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void DropPowerUpOnHit::OnCollisionEnter(const Collision&) {
  if (GameBreakManager* game = GameBreakManager::instance.get()) game->SetCoin(1);
  if (const GameObject* effect = effect_obj.get())
    Object::Instantiate(effect, transform()->position(), Quaternion(1, 0, 0, 0));
}
