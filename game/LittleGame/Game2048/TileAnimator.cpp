/*
 * Runs a tile's slide and pop as tweens; a slide lowers isAnimationFinished until the tween's
 * message comes back through ReceiveMessage.
 */
#include "LittleGame/Game2048/TileAnimator.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void TileAnimator::Awake() {
  oldPosition = transform()->position();
  newPosition = oldPosition;
  isAnimationFinished = true;
}

void TileAnimator::animatePositionChange() {
  // The squared length is compared, so a shift under 0.00001 units counts as staying and leaves
  // the flag as it was.
  if (glm::length2(newPosition - oldPosition) >= 1e-10f) {
    isAnimationFinished = false;
    engine::Tween::Move(gameObject(), newPosition, kSlideSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnCompleteMessage("animationFinished");
  }
  // Recorded while the tween still runs, so another call with the same target starts no second
  // slide.
  oldPosition = newPosition;
}

void TileAnimator::entryAnimation() {
  engine::Tween::Scale(gameObject(), kFullScale, kEntrySeconds).SetEase(engine::Ease::OutBack);
}

bool TileAnimator::ReceiveMessage(std::string_view method, const engine::MessageArg&) {
  if (method != "animationFinished") return false;
  animationFinished();
  return true;
}
