/*
 * While the pointer is held, its ray is met with the paddle's own height and the x found there
 * becomes the paddle's x.
 */
#include "LittleGame/GameBreakout/Paddle.h"

#include <algorithm>
#include <cmath>

#include "LittleGame/GameBreakout/PointerOnPlane.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

using namespace engine;

void Paddle::Update() {
  if (Input::GetMouseButton(0) && !isFirstTap) {
    Vector3 position = transform()->position();
    Vector3 point;
    // On a miss x keeps its current value, which still passes through the clamp.
    if (PointerOnPlane(position.y, point)) position.x = point.x;
    if (std::fabs(position.x) > freedom) position.x = std::clamp(position.x, -freedom, freedom);
    transform()->SetPosition(position);
  }
  if (Input::GetMouseButtonUp(0) && isFirstTap) isFirstTap = false;
}
