/*
 * Advances the pitch shared by the instances, then plays the hit with it.
 */
#include "LittleGame/GameBreakout/PlaySoundOnHit_Pitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void PlaySoundOnHit_Pitch::OnCollisionEnter(const engine::Collision&) {
  // This runs before the checks, so even a silent hit raises the shared pitch.
  pitch.get() += PitchStep;
  if (pitch > MaxPitch) pitch = 1.0f;
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (!source || !Sound) return;
  source->SetPitch(pitch);
  source->PlayOneShot(Sound);
}
