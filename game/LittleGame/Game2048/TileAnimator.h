#pragma once
// The movement of one tile: the slide of a move (0.05 s, ease-out sine) from where it stands to
// where the move sends it, and the pop of a new tile (scale 0 to full in 0.4 s, ease-out back).
// The game waits for every tile's slide to finish before it redraws the board; it does not wait
// for pops.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class TileAnimator : public engine::Behaviour {
 public:
  static constexpr float kSlideSeconds = 0.05f;
  static constexpr float kEntrySeconds = 0.4f;
  static constexpr engine::Vector3 kFullScale{1, 1, 0.1f};

  // Where the tile stands and where it is to go, in world space.
  engine::Vector3 oldPosition{0, 0, 0};
  engine::Vector3 newPosition{0, 0, 0};
  bool isAnimationFinished = true;

  // Starts the slide when the tile is to go elsewhere; a tile that stays starts nothing.
  void animatePositionChange();
  void entryAnimation();
  // The end of the slide (sent by name when its tween ends).
  void animationFinished() { isAnimationFinished = true; }

  // Both positions start where the tile was made.
  void Awake() override;
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;
};
