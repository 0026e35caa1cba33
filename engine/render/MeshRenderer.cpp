/*
 * Draws whatever mesh the object's MeshFilter holds. The filter is looked up at each call and
 * nothing is cached here, so a swapped mesh takes effect at once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

const Mesh* MeshRenderer::drawnMesh() const {
  auto* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
  return filter ? filter->sharedMesh.get() : nullptr;
}

bool MeshRenderer::drawsSomething() const {
  const Mesh* mesh = drawnMesh();
  return mesh && mesh->subMeshCount() > 0 && !mesh->vertices().empty();
}

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = drawnMesh();
  Vector3 p = transform()->position();
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!mesh) return Bounds(p, Vector3(0));
  return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

// The view is ignored, as the geometry is the same for every camera.
void MeshRenderer::Collect(const RenderView&, std::vector<DrawItem>& out) { CollectSubmeshes(drawnMesh(), out); }

}  // namespace engine
