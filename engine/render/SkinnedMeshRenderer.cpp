/*
 * Draws and bounds its own mesh by the object's transform, ignoring the bones.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

Bounds SkinnedMeshRenderer::bounds() const {
  // Without a mesh, the box is a single point at the object's position.
  if (!sharedMesh) return Bounds(transform()->position(), Vector3(0));
  return sharedMesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void SkinnedMeshRenderer::Collect(const RenderView&, std::vector<DrawItem>& out) {
  CollectSubmeshes(sharedMesh.get(), out);
}

}  // namespace engine
