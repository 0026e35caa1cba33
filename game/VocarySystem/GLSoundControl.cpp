/*
 * Turns animation events into pet sounds: ReceiveMessage matches the event's name to a hook, the
 * hook hands its clip to Play, and Play starts the clip and then lets SetRepeatState move the
 * talk-back to PlayAction.
 */
#include "VocarySystem/GLSoundControl.h"

#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "VocarySystem/RepeatStateMachine.h"

void GLSoundControl::Start() { RepeatSet = GetComponentInParent<RepeatStateMachine>(); }

bool GLSoundControl::ReceiveMessage(std::string_view method, const engine::MessageArg& /*arg*/) {
  if (method == "HappyAudio") HappyAudio();
  else if (method == "HappyAudio2") HappyAudio2();
  else if (method == "IdleAudio") IdleAudio();
  else if (method == "IdleAudio2") IdleAudio2();
  else if (method == "IdleEatAudio") IdleEatAudio();
  else return false;
  return true;
}

void GLSoundControl::HappyAudio() { Play(HappyCAudio); }
void GLSoundControl::HappyAudio2() { Play(HappyDAudio); }
void GLSoundControl::IdleAudio() { Play(IdleDAudio); }
void GLSoundControl::IdleAudio2() { Play(IdleEAudio); }
void GLSoundControl::IdleEatAudio() { Play(EatAudio); }

void GLSoundControl::SetRepeatState() {
  PetControl* pet = PetControl::Instance.get();
  if (!pet || pet->CurrentState != PetControl::PetState::Interactive) return;
  RepeatStateMachine* talk = RepeatSet.get();
  // Pause is left alone because PlayAction falls back to Idle as soon as the pet can speak, which
  // would wake a paused talk-back.
  if (talk && talk->currentState() != RepeatStateMachine::RepeatStates::Pause)
    talk->SetcurrentState(RepeatStateMachine::RepeatStates::PlayAction);
}

void GLSoundControl::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  // Without an AudioManager no clip plays, yet the talk-back is still updated.
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, false);
  SetRepeatState();
}
