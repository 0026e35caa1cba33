/*
 * Answers position and path queries on a Detour mesh, which it owns and frees. Points are first
 * snapped to the nearest polygon; a path is then searched from polygon to polygon and pulled tight
 * into corners. Path searches use the working memory of query_ even though the methods are const,
 * so two must not run on the same object at once.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace engine {

namespace {
constexpr int kMaxNodes = 2048;
constexpr int kMaxPath = 256;
}  // namespace

NavMeshData::NavMeshData(dtNavMesh* mesh, const Vector3& boundsMin, const Vector3& boundsMax)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), filter_(std::make_unique<dtQueryFilter>()),
      boundsMin_(boundsMin), boundsMax_(boundsMax) {
  query_->init(mesh_, kMaxNodes);
  filter_->setIncludeFlags(0xffff);
  filter_->setExcludeFlags(0);
}

NavMeshData::~NavMeshData() {
  // The query refers to the mesh, so it goes first.
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

bool NavMeshData::SamplePosition(const Vector3& p, float maxDistance, Vector3& onMesh) const {
  const float half[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour reports success with a zero reference when no polygon is in range, so both are tested.
  // onMesh is left untouched on failure.
  if (dtStatusFailed(query_->findNearestPoly(&p.x, half, filter_.get(), &ref, nearest)) || !ref) return false;
  onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
  return true;
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
  corners.clear();
  const float half[3] = {kProjectHalfExtent, kProjectHalfExtent, kProjectHalfExtent};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  if (dtStatusFailed(query_->findNearestPoly(&from.x, half, filter_.get(), &startRef, start)) || !startRef) return false;
  if (dtStatusFailed(query_->findNearestPoly(&to.x, half, filter_.get(), &endRef, end)) || !endRef) return false;
  dtPolyRef path[kMaxPath];
  int npath = 0;
  dtStatus status = query_->findPath(startRef, endRef, start, end, filter_.get(), path, &npath, kMaxPath);
  if (dtStatusFailed(status) || npath == 0) return false;
  // The search ended short of the target's polygon, so the end moves to the nearest point of the
  // last polygon reached. Otherwise the corners would lead to a point outside the path.
  if (path[npath - 1] != endRef) query_->closestPointOnPoly(path[npath - 1], end, end, nullptr);
  float straight[kMaxPath * 3];
  int nstraight = 0;
  query_->findStraightPath(start, end, path, npath, straight, nullptr, nullptr, &nstraight, kMaxPath);
  for (int i = 0; i < nstraight; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  return !corners.empty();
}

float NavMeshData::DistanceToBounds(const Vector3& p) const {
  Vector3 clamped = glm::clamp(p, boundsMin_, boundsMax_);
  return Distance(p, clamped);
}

int NavMeshData::PolygonCount() const {
  const dtNavMesh* mesh = mesh_;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    // Unused tile slots have no header.
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

}  // namespace engine
