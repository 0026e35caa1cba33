#pragma once
// The sound component of a scene: plays the scene's music, the interface sounds and every effect
// that other components hand it, all effects through one shared source, and applies the saved
// music and sound switches. Each scene with sound holds one and publishes it in `instance`.
//
// The sound switch sets the listener's volume, so turning sound off silences everything the
// game plays, music included; the music switch only sets the music source's volume.
// The two volumes and the listener volume outlive scene changes; every new AudioManager sets
// them again from the saved switches.

#include <memory>
#include <vector>

#include "Utilities/SceneLinks.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"

class AudioManager : public engine::Behaviour {
 public:
  // The current scene's sound component; empty once its scene has gone.
  static inline Link<AudioManager> instance;
  // The volumes last set.
  static inline engine::ProcessStatic<float> musicVolume{0.75f};
  static inline engine::ProcessStatic<float> sfxVolume{0.75f};

  // The scene's music; only the first clip is played.
  std::vector<std::shared_ptr<engine::AudioClip>> musicList;
  bool playMusic = true;
  // Looping is the source's own setting.
  engine::Ref<engine::AudioSource> musicSource;
  // The one source of every effect and interface sound.
  engine::Ref<engine::AudioSource> soundSource;
  std::shared_ptr<engine::AudioClip> buttonClick;
  std::shared_ptr<engine::AudioClip> buyClick;

  // A second AudioManager in a scene removes its whole object; the first one starts the music
  // and applies the saved switches.
  void Awake() override;
  void OnDestroy() override;

  // Plays an effect on the shared source: a one-shot on top of whatever it plays, or else as the
  // source's clip, cutting off the effect that was playing. Nothing without the source.
  void _PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool IsOneShot);
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool IsOneShot) { _PlaySound(clip, IsOneShot); }
  void PlayButtonClick() { _PlaySound(buttonClick, false); }
  void PlayButtonBuy() { _PlaySound(buyClick, false); }
  // The button sound of the scene's audio manager; nothing in a scene without one.
  static void Click() {
    if (AudioManager* audio = instance.get()) audio->PlayButtonClick();
  }

  // Also the current music source's volume, when there is one.
  static void SetMusicVolume(float val);
  // Also the listener's volume, which scales every sound.
  static void SetSFXVolume(float val);
  static float GetMusicVolume() { return musicVolume; }
  static float GetSFXVolume() { return sfxVolume; }
  // Both volumes from the saved switches: 1 when on, 0 when off.
  static void InitVolume();
};
