#pragma once
// The draw-lines game's sound holder, the object "AudioSources": the first copy is kept across
// scene loads, later copies (each reload brings one) remove themselves.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class AudioSources : public engine::Behaviour {
 public:
  static inline engine::Ref<AudioSources> audioSourcesInstance;

  void Awake() override;
};
