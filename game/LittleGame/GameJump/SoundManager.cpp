/*
 * Plays the game's effects and music through one AudioSource and keeps the saved mute switch in
 * step with it. Effects go through a routine that counts overlapping copies in the Sound itself,
 * while the music calls control the source's own clip.
 */
#include "LittleGame/GameJump/SoundManager.h"

#include "LittleGame/GameJump/KeptService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"

using namespace engine;

namespace Trovan {

void SoundManager::Awake() { KeepFirstCopy(this, Instance); }

void SoundManager::Start() {
  audioSource = GetComponent<AudioSource>();
  if (AudioSource* source = audioSource.get(); source && IsMuted()) source->SetMute(true);
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  StartRoutine(CRPlaySound(sound, autoScaleVolume, maxVolumeScale));
}

// The Sound is held by reference across the wait, so it must outlive the routine, as this
// manager's own members do.
Routine SoundManager::CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  if (sound.simultaneousPlayCount >= maxSimultaneousSounds) co_return;
  const int before = sound.simultaneousPlayCount++;
  // The first copy plays at full volume, a second overlapping one at 1/2 and a third at 1/3.
  const float volume = autoScaleVolume ? maxVolumeScale / static_cast<float>(before + 1) : maxVolumeScale;
  if (AudioSource* source = audioSource.get(); source && sound.clip) source->PlayOneShot(sound.clip, volume);
  // A 1 s clip holds its place for 0.7 s; a sound without a clip waits for no set time.
  co_await WaitForSeconds{sound.clip ? 0.7f * sound.clip->length() : 0.0f};
  sound.simultaneousPlayCount -= 1;
}

void SoundManager::PlayMusic(Sound& music, bool loop) {
  AudioSource* source = audioSource.get();
  if (!source) return;
  source->SetClip(music.clip);
  source->SetLoop(loop);
  source->Play();
}

void SoundManager::PauseMusic() {
  if (AudioSource* source = audioSource.get()) source->Pause();
}

void SoundManager::ResumeMusic() {
  if (AudioSource* source = audioSource.get()) source->UnPause();
}

void SoundManager::Stop() {
  if (AudioSource* source = audioSource.get()) source->Stop();
}

bool SoundManager::IsMuted() { return Prefs::GetInt(MUTE_PREF_KEY, UN_MUTED) == MUTED; }

void SoundManager::ToggleMute() {
  const bool muted = !IsMuted();
  Prefs::SetInt(MUTE_PREF_KEY, muted ? MUTED : UN_MUTED);
  MuteStatusChanged.Raise(muted);
  SetMute(muted);
}

void SoundManager::SetMute(bool isMuted) {
  if (AudioSource* source = audioSource.get()) source->SetMute(isMuted);
}

}  // namespace Trovan
