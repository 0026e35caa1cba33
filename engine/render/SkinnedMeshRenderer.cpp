#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

Bounds SkinnedMeshRenderer::bounds() const {
  if (!sharedMesh) return Bounds(transform()->position(), Vector3(0));
  return sharedMesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void SkinnedMeshRenderer::Collect(const RenderView&, std::vector<DrawItem>& out) {
  if (!sharedMesh || sharedMesh->subMeshCount() == 0) return;
  Matrix4 model = transform()->localToWorldMatrix();
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!materials_[i]) continue;
    DrawItem d;
    d.mesh = sharedMesh.get();
    d.submesh = std::min(static_cast<int>(i), sharedMesh->subMeshCount() - 1);
    d.material = materials_[i].get();
    d.model = model;
    d.sortingLayer = sortingLayerID;
    d.sortingOrder = sortingOrder;
    out.push_back(d);
  }
}

}  // namespace engine
