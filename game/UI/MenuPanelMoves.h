#pragma once
// The entry moves of the menu panels: buttons that slide in and a backdrop that fades up. Each
// replays the tween already on the object, set in the scene, from its start; an object without
// one does not move.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class MenuPanelMoves {
 public:
  // Activates `go` and plays its TweenPosition from `from` to `to` (local positions).
  static void Slide(engine::GameObject& go, engine::Vector3 from, engine::Vector3 to);
  // Activates `go` and replays its TweenAlpha.
  static void Fade(engine::GameObject& go);
};
