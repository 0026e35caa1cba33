#pragma once
// A renderer that carries its own mesh (the pet's body). Models here are built from rigid parts,
// so the mesh is drawn as it is, without bone weights; the bones are kept for callers that read them.

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;

  std::shared_ptr<Mesh> sharedMesh;
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

  Bounds bounds() const override;
  bool drawsSomething() const override { return sharedMesh && !sharedMesh->vertices().empty(); }
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;
};

}  // namespace engine
