#pragma once
// A baked navigation mesh (one Detour tile) and its queries. Made by NavMeshBuilder.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshData {
 public:
  NavMeshData(dtNavMesh* mesh, const Vector3& boundsMin, const Vector3& boundsMax);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // The nearest point of the mesh within `maxDistance` of p on every axis.
  bool SamplePosition(const Vector3& p, float maxDistance, Vector3& onMesh) const;
  // The corners of the shortest path, from the start projected on the mesh to the end projected
  // on it; false when either is off the mesh. A target it cannot reach gives the path to the
  // reachable point nearest to it.
  bool CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;
  // Distance from p to the mesh's bounding box (0 inside), to pick the mesh an agent stands on.
  float DistanceToBounds(const Vector3& p) const;
  int PolygonCount() const;

  dtNavMeshQuery* query() const { return query_; }
  const dtQueryFilter* filter() const { return filter_.get(); }
  Vector3 boundsMin() const { return boundsMin_; }
  Vector3 boundsMax() const { return boundsMax_; }

  // How far around a point the mesh is searched when an agent is placed on it.
  static constexpr float kProjectHalfExtent = 2.0f;
  // How far around a destination: wider, and high, so that a target in the air (a thrown toy)
  // still finds the floor below it.
  static constexpr float kDestinationHalfWidth = 4.0f;
  static constexpr float kDestinationHalfHeight = 8.0f;

 private:
  dtNavMesh* mesh_;
  dtNavMeshQuery* query_;
  std::unique_ptr<dtQueryFilter> filter_;
  Vector3 boundsMin_, boundsMax_;
};

}  // namespace engine
