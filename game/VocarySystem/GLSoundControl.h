#pragma once
// The pet's own sounds, on the model's animated object: its animations call the five hooks
// (animation events by method name), each of which plays its clip on the shared effect source,
// replacing what that played, and during the close-up makes the talk-back wait for the sound.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class RepeatStateMachine;

class GLSoundControl : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> IdleDAudio, IdleEAudio, HappyCAudio, HappyDAudio, EatAudio;
  engine::Ref<RepeatStateMachine> RepeatSet;  // found among the parents at the first frame

  void Start() override;
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  void HappyAudio();
  void HappyAudio2();
  void IdleAudio();
  void IdleAudio2();
  void IdleEatAudio();
  // During the close-up, a talk-back that is not paused waits while the pet sounds.
  void SetRepeatState();

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
