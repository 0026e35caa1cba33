#pragma once
// Triangles in the object's space. Meshes are two-sided for rays and contain nothing (a ray from
// inside hits their faces). They collide with dynamic bodies; on a body of their own they must be
// kinematic.

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::shared_ptr<const TriangleMesh> sharedMesh;

  ColliderShape Shape() const override { return ColliderShape::Mesh(sharedMesh); }
};

}  // namespace engine
