#pragma once
// Draws the mesh of the MeshFilter on its object: submesh i with material slot i. Slots past the
// last submesh draw the last submesh again; empty slots draw nothing.

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material);

  Bounds bounds() const override;
  bool drawsSomething() const override;
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;

  // The mesh drawn (the filter's), or null.
  const Mesh* drawnMesh() const;
};

}  // namespace engine
