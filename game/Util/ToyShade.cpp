#include "Util/ToyShade.h"

#include "engine/core/Transform.h"

void ToyShade::LateUpdate() {
  engine::Transform* toy = transform()->parent();
  if (!toy) return;
  const engine::Vector3 at = toy->position();
  transform()->SetPosition({at.x, floorY, at.z});
  transform()->SetRotation(engine::kIdentity);
  const float height = at.y > floorY ? at.y - floorY : 0.0f;
  const float shrink = 1 / (1 + height / fadeHeight);
  // The toy's own scale is uniform: undo it so that `size` is in world units.
  const float parentScale = toy->lossyScale().x;
  const float s = parentScale > 0 ? size * shrink / parentScale : size * shrink;
  transform()->SetLocalScale({s, 0.01f / (parentScale > 0 ? parentScale : 1), s});
}
