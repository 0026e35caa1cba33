#pragma once
// The pet's sound hooks, on its animated object: the idle, happy and eat clips call them by name
// (animation events); each plays its sound through the shared effect source and, during the
// close-up, has the talk-back wait for it.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GLSoundControl : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> IdleDAudio, IdleEAudio, HappyCAudio, HappyDAudio, EatAudio;
  // The talk-back (a PetTalkBack) among the parents, found at the first frame.
  engine::Ref<engine::Component> RepeatSet;

  void Start() override;

  void HappyAudio() { Play(HappyCAudio); }
  void HappyAudio2() { Play(HappyDAudio); }
  void IdleAudio() { Play(IdleDAudio); }
  void IdleAudio2() { Play(IdleEAudio); }
  void IdleEatAudio() { Play(EatAudio); }
  // During the close-up, the talk-back waits for the pet's own sound (unless it is paused).
  void SetRepeatState();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
