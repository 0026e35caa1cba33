#pragma once
// Plays a sound of `audioList` once on the audio source of the object tagged `audioSourceTag`: a
// random one at the first frame when `playOnStart`, or a given one by PlaySound.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}

namespace Kelmot {

class QVRPlaySound : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> audioList;
  std::string audioSourceTag = "GameController";
  bool playOnStart = true;

  void PlaySound(int soundIndex);
  void Start() override;
};

}  // namespace Kelmot
