#pragma once
// Bakes a navigation mesh with Recast from world-space geometry: walkable surfaces (floors) and
// obstacles (furniture, walls). Obstacles block the floor under their whole footprint, also
// where they leave room above it, and are never walked on; the walkable area keeps the agent's
// radius away from every obstacle and edge.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;   // highest step walked up
  float agentSlope = 45.0f;  // steepest slope walked, in degrees
  float cellSize = 0;        // 0: a third of the radius, at most 0.1
  float cellHeight = 0;      // 0: half the cell size
};

// The geometry of a bake, in world space.
struct NavMeshSource {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices each
  std::vector<bool> walkable;  // one per triangle; false for obstacle faces
  struct Footprint {
    std::vector<Vector3> outline;  // convex, in x-z (y ignored)
    float minY = 0, maxY = 0;
  };
  std::vector<Footprint> obstacles;

  // Triangles of a mesh placed by `toWorld`.
  void AddMesh(const TriangleMesh& mesh, const Matrix4& toWorld, bool isWalkable);
  // A box of `size` around `center` in the space of `toWorld`.
  void AddBox(const Vector3& center, const Vector3& size, const Matrix4& toWorld, bool isWalkable);
  bool empty() const { return triangles.empty(); }
};

class NavMeshBuilder {
 public:
  // Null, with a warning in the log, when nothing walkable comes out.
  static std::shared_ptr<NavMeshData> Build(const NavMeshSource& source, const NavMeshBuildSettings& settings);
};

}  // namespace engine
