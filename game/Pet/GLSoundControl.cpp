/*
 * Plays a pet sound when a message names it, then has the talk-back hold. ReceiveMessage maps the
 * name to a method, and Play joins the sound with SetRepeatState, which needs the talk-back that
 * Start looked up.
 */
#include "Pet/GLSoundControl.h"

#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "Pet/PetTalkBack.h"
#include "engine/core/GameObject.h"

void GLSoundControl::Start() {
  // The search begins at this object and climbs, so the nearest talk-back wins; with none found,
  // the sounds still play.
  for (engine::Transform* t = transform(); t && !RepeatSet; t = t->parent()) {
    for (auto& c : t->gameObject()->components()) {
      if (dynamic_cast<PetTalkBack*>(c.get())) {
        RepeatSet = c.get();
        break;
      }
    }
  }
}

void GLSoundControl::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, false);
  SetRepeatState();
}

void GLSoundControl::SetRepeatState() {
  PetControl* pet = PetControl::Instance.get();
  auto* talk = dynamic_cast<PetTalkBack*>(RepeatSet.get());
  if (!pet || pet->CurrentState != PetControl::PetState::Interactive || !talk) return;
  if (talk->GetRepeatState() != PetTalkBack::RepeatStates::Pause) talk->SetRepeatState(PetTalkBack::RepeatStates::PlayAction);
}

// An unknown name returns false, so the sender can tell that nothing here handled it.
bool GLSoundControl::ReceiveMessage(std::string_view method, const engine::MessageArg& /*arg*/) {
  if (method == "HappyAudio") HappyAudio();
  else if (method == "HappyAudio2") HappyAudio2();
  else if (method == "IdleAudio") IdleAudio();
  else if (method == "IdleAudio2") IdleAudio2();
  else if (method == "IdleEatAudio") IdleEatAudio();
  else return false;
  return true;
}
