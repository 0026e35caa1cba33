/*
 * Restarts tweens already set on objects, activating each object first so that one without a tween
 * still appears.
 */
#include "UI/MenuPanelMoves.h"

#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"

void MenuPanelMoves::Slide(engine::GameObject& go, engine::Vector3 from, engine::Vector3 to) {
  go.SetActive(true);
  auto* tween = go.GetComponent<engine::TweenPosition>();
  if (!tween) return;
  tween->from = from;
  tween->to = to;
  // Follows the new end points, so the replay starts at this call's `from`.
  tween->ResetToBeginning();
  tween->PlayForward();
}

void MenuPanelMoves::Fade(engine::GameObject& go) {
  go.SetActive(true);
  auto* tween = go.GetComponent<engine::TweenAlpha>();
  if (!tween) return;
  tween->ResetToBeginning();
  tween->PlayForward();
}
