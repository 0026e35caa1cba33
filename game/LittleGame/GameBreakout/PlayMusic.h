#pragma once
// The game's music: BackgroundMusic loops on `_localAudio` from the first frame, its pitch
// following the game clock's speed, so a slow motion lowers it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class PlayMusic : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> BackgroundMusic;
  engine::Ref<engine::AudioSource> _localAudio;

  void Start() override;
  void Update() override;
};
