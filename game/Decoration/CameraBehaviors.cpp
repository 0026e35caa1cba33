/*
 * Slides a camera with smoothed axis input and clamps its position, leaving the height as it was.
 */
#include "Decoration/CameraBehaviors.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

void CameraBehaviors::Update() {
  dest_speedX = engine::Input::GetAxis("Horizontal");
  dest_speedZ = engine::Input::GetAxis("Vertical");
  const float ease = engine::Mathf::Clamp01(breakSpeed);
  // Closes a fixed share of the gap per update: with breakSpeed 0.1 and a full axis the speed goes
  // 0, 0.1, 0.19.
  speedX += (dest_speedX - speedX) * ease;
  speedZ += (dest_speedZ - speedZ) * ease;
  engine::Vector3 p = transform()->position();
  float x = p.x + (InvertX ? -speedX : speedX);
  float z = p.z + (InvertZ ? -speedZ : speedZ);
  if (!InvertX) {
    x = std::min(std::max(x, BoundLeft), BoundRight);
  } else {
    // Here BoundLeft is the upper limit: with left 5 and right -5, x = 7 becomes 5.
    x = std::max(std::min(x, BoundLeft), BoundRight);
  }
  if (!InvertZ) {
    z = std::min(std::max(z, BoundTop), BoundBottom);
  } else {
    z = std::max(std::min(z, BoundTop), BoundBottom);
  }
  transform()->SetPosition({x, p.y, z});
}
