/*
 * Sets up a looping source once, then copies the clock's speed to its pitch each frame; without a
 * source neither step does anything.
 */
#include "LittleGame/GameBreakout/PlayMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void PlayMusic::Start() {
  engine::AudioSource* source = _localAudio.get();
  if (!source || !BackgroundMusic) return;
  source->SetClip(BackgroundMusic);
  source->SetLoop(true);
  source->Play();
}

void PlayMusic::Update() {
  if (engine::AudioSource* source = _localAudio.get()) source->SetPitch(engine::Time::timeScale());
}
