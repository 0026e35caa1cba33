#pragma once
// The flat-rate way out of a little game straight back to the saved room: the back key (Escape)
// pays 50 coins and loads the room. It acts on a press made while its scene is shown, once per
// scene load: holding the key pays once and leaves once, and a key still down from the scene
// before is ignored. Its Update runs before the games' own exit handlers, so in a scene that
// holds both, its request is the frame's first and wins.
//
// A static panel (see StaticPanel): Show and Hide switch its `_game_obj`, as button targets.
// Scenes whose game controller reads the back key itself do not hold one.

#include "UI/StaticPanel.h"

class LittleGameControl : public StaticPanel<LittleGameControl> {
 public:
  static constexpr int kExitCoins = 50;

  // Pays 50 coins and loads the saved room (the living room for an id that names no room), with
  // the game clock back at normal speed. Once per scene load; later calls do nothing.
  void ExitLittleGame();
  // 50 coins through the progress controller.
  void EarnCoin();

  int ExecutionOrder() const override { return -50; }
  void Update() override;

 private:
  bool leaving_ = false;
};
