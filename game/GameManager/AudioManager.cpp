/*
 * Starts the scene's music, plays effects and turns the saved switches into volumes. The volumes
 * are static, so the setters reach the music source through the published instance.
 */
#include "GameManager/AudioManager.h"

#include "GameManager/GameSaveManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::Cat;
using engine::Log;

void AudioManager::Awake() {
  if (instance && instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  // Must come before InitVolume, whose SetMusicVolume finds the music source only through
  // instance; otherwise the saved music switch would not reach it.
  instance.Set(this);
  if (playMusic && !musicList.empty() && musicSource) {
    musicSource->SetVolume(musicVolume);
    musicSource->SetClip(musicList.front());
    musicSource->Play();
  }
  engine::AudioListener::SetVolume(sfxVolume);
  // Replaces the volumes applied just above with 1 or 0.
  InitVolume();
}

void AudioManager::OnDestroy() { instance.Clear(this); }

void AudioManager::_PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool IsOneShot) {
  if (!soundSource) return;
  if (!clip) {
    Log::Warning(Cat("[AudioManager] '", name(), "' was asked to play no clip"));
    return;
  }
  if (IsOneShot) {
    soundSource->PlayOneShot(clip);
  } else {
    soundSource->SetClip(clip);
    soundSource->Play();
  }
}

void AudioManager::SetMusicVolume(float val) {
  musicVolume = val;
  if (instance && instance->musicSource) instance->musicSource->SetVolume(val);
}

void AudioManager::SetSFXVolume(float val) {
  sfxVolume = val;
  engine::AudioListener::SetVolume(val);
}

void AudioManager::InitVolume() {
  GameSaveManager* save = GameSaveManager::Instance();
  // Without a save manager both switches count as on.
  const bool music = save ? save->GetIsMusic() : true;
  const bool sound = save ? save->GetIsSound() : true;
  SetMusicVolume(music ? 1.0f : 0.0f);
  SetSFXVolume(sound ? 1.0f : 0.0f);
}
