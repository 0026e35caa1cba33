/*
 * Gathers the boxes of the mesh renderers on an object and its children into one box in that
 * object's own space.
 */
#include "content/scenes/DrawnBounds.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace content {

bool DrawnBounds(engine::GameObject* go, engine::Bounds& local) {
  bool any = false;
  const engine::Matrix4 toLocal = go->transform()->worldToLocalMatrix();
  for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Bounds b = r->bounds().Transformed(toLocal);
    // The first box replaces `local` instead of growing it, so whatever the caller left there
    // never counts.
    if (any) {
      local.Encapsulate(b);
    } else {
      local = b;
      any = true;
    }
  }
  return any;
}

}  // namespace content
