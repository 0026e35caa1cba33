/*
 * Keeps the sound switch in the saved settings and replays it from there: switchSound writes the
 * new state and setVolume reads it back, so volume, icon and picture follow one stored value.
 * Effects share one path, Play.
 */
#include "LittleGame/GameMath/scripts/SoundController.h"

#include "LittleGame/GameMath/scripts/TextUnicode.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/elements/ImageElement.h"
#include "engine/ui/widgets/UIAtlas.h"

using namespace engine;

void SoundController::Start() {
  sound = this;
  setVolume();
}

void SoundController::setVolume() {
  const bool on = Prefs::GetInt(kSoundKey, 1) != 0;
  AudioListener::SetVolume(on ? 1.0f : 0.0f);
  if (TextUnicode* icon = soundIcon.get()) icon->SetText(on ? kIconOn : kIconOff);
  if (ImageElement* picture = soundPicture.get())
    picture->SetSprite(UIAtlas::kInterface, on ? "speaker" : "speaker_off");
}

void SoundController::switchSound() {
  Prefs::SetInt(kSoundKey, Prefs::GetInt(kSoundKey, 1) == 0 ? 1 : 0);
  setVolume();
}

// An unset clip or an object without an AudioSource leaves the effect silent.
void SoundController::Play(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}
