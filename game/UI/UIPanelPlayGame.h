#pragma once
// The little-game menu, controller of "SelectLittleGameScene". At its first frame it sets the
// game clock back to normal speed (a breakout or car game may have slowed or stopped it) and
// shows the bottom banner. Icon "n" opens the game GamedataValue::little_game_n (any other name
// opens the first); the back button returns to the saved room without an advertisement.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"

class UIPanelPlayGame : public engine::Behaviour {
 public:
  // The menu's widgets (not used by the code).
  engine::Ref<engine::GameObject> _game_obj;
  // The menu of the current scene; empty once it has gone.
  static inline Link<UIPanelPlayGame> instance;
  // Cleared by an icon press; nothing reads it.
  static inline engine::ProcessStatic<bool> is_on{false};

  // An icon: its object's name is the game's number. Opening the draw-lines game starts a new
  // visit of it.
  void OpenLittleGame(engine::GameObject* icon);
  // The back button: click, then ExitLittleGame.
  void ClosePanel();
  // Back to the saved room (the living room for an id that names no room).
  void ExitLittleGame();

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
};
