/*
 * Bursts particles where a contact begins, then resets the manager's combo, which happens even
 * when no particle system is found.
 */
#include "LittleGame/GameBreakout/EmitParticlesOnHit.h"

#include "LittleGame/GameBreakout/GameBreakManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void EmitParticlesOnHit::OnCollisionEnter(const Collision& collision) {
  if (ParticleSystem* particles = GetComponentInChildren<ParticleSystem>()) {
    // The emitter moves only when it sits on a child object; moving its own transform otherwise
    // would shift the object that was hit.
    if (collision.contactCount() > 0 && particles->gameObject() != gameObject())
      particles->transform()->SetPosition(collision.GetContact(0).point);
    particles->Emit(NumberOfParticles);
  }
  GameBreakManager::touch_count = 0;
  GameBreakManager::is_touched = false;
}
