#pragma once
// The math game's effect sounds and its sound switch, saved under "sound" (0 off, else on). The
// switch sets the volume of everything the app plays and leaves it so after the game until a
// room's sound setting sets it again.
//
// The switch's icon is a TextUnicode holding the icon font's code point for the state, U+F026
// off and U+F028 on; our fonts have no glyph for either, so `soundPicture` shows the state with
// the speaker pictures of the interface atlas.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class ImageElement;
}  // namespace engine
class TextUnicode;

class SoundController : public engine::Behaviour {
 public:
  static inline const std::string kSoundKey = "sound";
  static inline const std::string kIconOff = "\xEF\x80\xA6";  // U+F026
  static inline const std::string kIconOn = "\xEF\x80\xA8";   // U+F028

  // The scene's instance, published when it starts.
  static inline engine::Ref<SoundController> sound;

  // ---- set in the scene ----
  std::shared_ptr<engine::AudioClip> wrong, levelUp, bestScore, gameover;
  engine::Ref<TextUnicode> soundIcon;
  engine::Ref<engine::ImageElement> soundPicture;

  void Start() override;

  void playWrong() { Play(wrong); }
  void playlevelUp() { Play(levelUp); }
  void playbestScore() { Play(bestScore); }
  void playGameOver() { Play(gameover); }
  // Applies the saved switch to the app's volume and to the icon.
  void setVolume();
  // The switch's button: turns the saved switch over and applies it.
  void switchSound();

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
