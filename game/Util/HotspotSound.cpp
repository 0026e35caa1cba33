/*
 * Plays a hotspot's clip through the audio manager, when both are there.
 */
#include "Util/HotspotSound.h"

#include "GameManager/AudioManager.h"

void HotspotSound::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, false);
}
