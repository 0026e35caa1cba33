#pragma once
// Holds the mesh a MeshRenderer on the same object draws. mesh() gives this filter's own copy
// (made at the first call); sharedMesh is shared with every other user.

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

class Mesh;

class MeshFilter : public Behaviour {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : sharedMesh(std::move(mesh)) {}
  MeshFilter(const MeshFilter& other) : Behaviour(other), sharedMesh(other.sharedMesh) {}

  std::shared_ptr<Mesh> sharedMesh;
  std::shared_ptr<Mesh> mesh();
  void SetMesh(std::shared_ptr<Mesh> m);

 private:
  bool own_ = false;
};

}  // namespace engine
