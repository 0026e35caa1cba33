#pragma once
// Every contact with the object plays Sound once a step higher than the last one of any object
// that holds this component: the shared pitch rises by PitchStep and starts again at 1 once it
// has passed MaxPitch. The pitch lives for the process; a restart does not lower it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessStatic.h"

namespace engine {
class AudioClip;
}

class PlaySoundOnHit_Pitch : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> Sound;
  float PitchStep = 0.05f;
  float MaxPitch = 1.3f;

  static inline engine::ProcessStatic<float> pitch{1.0f};

  void OnCollisionEnter(const engine::Collision& collision) override;
};
