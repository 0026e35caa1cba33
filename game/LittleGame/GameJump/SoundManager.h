#pragma once
// The jump game's sound effects, kept like CoinManager (one copy for the whole run). A sound
// plays at most maxSimultaneousSounds copies at once: each copy counts for 0.7 of its clip's
// length, and with automatic scaling the k-th overlapping copy plays at 1/k of the volume asked.
// The mute switch is saved under "MutePreference": 1 muted, -1 (or no value) not muted.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Trovan {

class SoundManager : public engine::Behaviour {
 public:
  class Sound {
   public:
    std::shared_ptr<engine::AudioClip> clip;
    int simultaneousPlayCount = 0;  // copies now counted as playing
  };

  static inline engine::Ref<SoundManager> Instance;
  static inline const std::string MUTE_PREF_KEY = "MutePreference";
  static constexpr int MUTED = 1;
  static constexpr int UN_MUTED = -1;
  // Raised by ToggleMute with the new state.
  static inline engine::Event<bool> MuteStatusChanged;

  // ---- set in the scene ----
  int maxSimultaneousSounds = 0;
  Sound button, hitItem, jump, gameOver, tick;

  engine::Ref<engine::AudioSource> audioSource;  // the object's own, taken at the first frame

  // Plays the sound once over whatever plays, within the limit.
  void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
  void PlayMusic(Sound& music, bool loop = true);
  void PauseMusic();
  void ResumeMusic();
  void Stop();

  static bool IsMuted();
  // Flips the saved switch and the source's mute (a button target).
  void ToggleMute();
  // Mutes or unmutes the source without saving.
  void SetMute(bool isMuted);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale);
};

}  // namespace Trovan
