#pragma once
// Stands in a little game's scene until the game itself is built: the frame and a way out, no
// play. Its "Back" button is the exit with advertisement; in the scenes whose game reads the back
// key itself (guitar, draw lines) a press of Escape is the direct exit to the menu.

#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"

class LittleGamePlaceholder : public engine::Behaviour {
 public:
  LittleGamePlaceholder(LittleGameExit::AdsRule ads, LittleGameExit::PayRule pay, bool readsBackKey)
      : exit(ads, pay), readsBackKey(readsBackKey) {}

  LittleGameExit exit;
  bool readsBackKey;

  void BackTOSelectGameScene() { exit.BackTOSelectGameScene(); }
  void ExitLittleGame() { exit.ExitLittleGame(); }

  void Update() override;
};
