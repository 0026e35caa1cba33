#pragma once
// One camera's view as the renderers see it while they hand in what they draw.

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RenderTexture;

struct RenderView {
  const Camera* camera = nullptr;
  Vector3 position{0, 0, 0};
  Vector3 forward{0, 0, 1};
  Vector3 up{0, 1, 0};
  Vector3 right{1, 0, 0};
  bool orthographic = false;
  Matrix4 view{1.0f};        // world to the GL eye space (looking down -z)
  Matrix4 projection{1.0f};  // GL clip space
  Matrix4 viewProjection{1.0f};
  Rect pixelRect;            // in the target's pixels
  RenderTexture* target = nullptr;  // null: the screen
  int targetWidth = 0;
  int targetHeight = 0;

  // Distance along the view direction, used to sort transparent draws.
  float Depth(const Vector3& worldPoint) const { return glm::dot(worldPoint - position, forward); }
};

}  // namespace engine
