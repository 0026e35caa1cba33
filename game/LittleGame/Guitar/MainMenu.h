#pragma once
// The guitar game's panels and exits: the start panel at the scene's start, the finish panel at
// the song's end, a replay that reloads "MusicGame", and the two ways back to the little-game
// menu (neither pays: the game pays at the song's end). The back key (Escape), read on its press,
// takes the direct way.

#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class MainMenu : public engine::Behaviour {
 public:
  static inline const char* kScene = "MusicGame";

  engine::Ref<engine::GameObject> play_panel;
  engine::Ref<engine::GameObject> finished_panel;
  // The exit's interstitial is still to be tried in this scene load.
  bool is_ads_shaow() const { return exit.is_ads_show(); }

  void PlayStartGame();
  void ShowFinishMenu();
  void RestartGame();
  void EndLittleGame();
  void ExitLittleGame();

  void Start() override;
  void Update() override;

 private:
  LittleGameExit exit{LittleGameExit::AdsRule::OncePerLoad, LittleGameExit::PayRule::Never};
};
