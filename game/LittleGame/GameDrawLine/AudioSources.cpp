/*
 * Awake claims the static reference when it is free; otherwise a different instance destroys its
 * object.
 */
#include "LittleGame/GameDrawLine/AudioSources.h"

#include "engine/core/GameObject.h"

void AudioSources::Awake() {
  if (audioSourcesInstance.get() && audioSourcesInstance.get() != this) {
    engine::Object::DestroyImmediate(gameObject());
    return;
  }
  audioSourcesInstance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}
