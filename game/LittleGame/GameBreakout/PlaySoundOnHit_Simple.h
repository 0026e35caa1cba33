#pragma once
// Every contact with the object plays Sound once on its audio source, at the game clock's speed.

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}

class PlaySoundOnHit_Simple : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> Sound;

  void OnCollisionEnter(const engine::Collision& collision) override;
};
