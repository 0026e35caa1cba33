/*
 * Copies the clock's speed to the source's pitch just before playing the hit; without a source or
 * clip the contact stays silent.
 */
#include "LittleGame/GameBreakout/PlaySoundOnHit_Simple.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void PlaySoundOnHit_Simple::OnCollisionEnter(const engine::Collision&) {
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (!source || !Sound) return;
  source->SetPitch(engine::Time::timeScale());
  source->PlayOneShot(Sound);
}
