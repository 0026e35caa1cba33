#pragma once
// The jump game's camera: it lets the figure run one hop ahead of its first framing, then follows
// along +z with a lag proportional to how far the figure is beyond that.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}  // namespace engine
class GameJumpManager;

class CameraController : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> parentPlayer;
  engine::Ref<GameJumpManager> gameManager;
  float originalDeltaZ = 0;
  float jumpDistance = 0;

  void Start() override;
  void LateUpdate() override;
};
