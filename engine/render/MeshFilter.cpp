/*
 * Gives out a private mesh on demand: the first mesh() call replaces sharedMesh with a copy, so
 * edits leave the original alone.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!sharedMesh) return nullptr;
  if (!own_) {
    auto copy = std::make_shared<Mesh>(*sharedMesh);
    copy->name = sharedMesh->name + " Instance";
    sharedMesh = copy;
    own_ = true;
  }
  return sharedMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
  sharedMesh = std::move(m);
  own_ = true;
}

}  // namespace engine
