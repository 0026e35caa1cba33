/*
 * Handles the two ways a coin ends: touched by the figure, it plays its sound, adds one coin and
 * leaves a sparkle behind; out of view, it just goes. Coins are made by
 * PlaneController::GetStarted as children of a plane.
 */
#include "LittleGame/GameJump/GoldController.h"

#include "LittleGame/GameJump/CoinManager.h"
#include "LittleGame/GameJump/PlayerController.h"
#include "LittleGame/GameJump/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void GoldController::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  if (auto* sounds = Trovan::SoundManager::Instance.get()) sounds->PlaySound(sounds->hitItem, true, 1);
  if (auto* coins = Trovan::CoinManager::Instance.get()) coins->AddCoins(1);
  auto* player = other->gameObject()->GetComponentInParent<PlayerController>();
  if (player && player->particle) {
    GameObject* sparkle = Object::Instantiate(player->particle.get());
    // Placed at the coin first, then parented to the figure, so the sparkle starts where the coin
    // was and travels with the figure for its one second.
    sparkle->transform()->SetPosition(transform()->position());
    sparkle->transform()->SetEulerAngles({-90, 0, 0});
    sparkle->transform()->SetParent(player->transform(), true);
    if (auto* ps = sparkle->GetComponent<ParticleSystem>()) ps->Play();
    Object::Destroy(sparkle, 1);
  }
  // Destroyed, it hears no further trigger call: one pick-up per coin.
  Object::Destroy(gameObject());
}

void GoldController::OnBecameInvisible() { Object::Destroy(gameObject()); }
