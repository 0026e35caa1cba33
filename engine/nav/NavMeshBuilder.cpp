/*
 * Turns world-space triangles into a Detour mesh of one tile. NavMeshSource collects the triangles
 * with a walkable flag each, and a flat outline for obstacles; Build then voxelizes them, filters
 * out places the agent cannot stand, cuts out the outlines, shrinks the rest by the agent's radius
 * and traces it into polygons. The stages depend on this order, as they work on what the earlier
 * ones left. A stage that reports failure ends the bake with null.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Detour's filter accepts a polygon only if it shares a bit with the include flags, so a polygon
// left at 0 is not walked.
constexpr unsigned short kWalkFlag = 1;

class BuildContext : public rcContext {
 public:
  // True turns logging on; without it Recast would not call doLog.
  BuildContext() : rcContext(true) {}

 protected:
  // Passes on errors only; Recast's progress and warning messages are dropped.
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) Log::Warning(Cat("navigation bake: ", std::string(msg, len)));
  }
};

// Andrew's monotone chain in x-z.
std::vector<Vector3> ConvexOutline(std::vector<Vector3> points) {
  // The chain below relies on this order: by x, then by z where x is equal.
  std::sort(points.begin(), points.end(), [](const Vector3& a, const Vector3& b) {
    return a.x < b.x || (a.x == b.x && a.z < b.z);
  });
  auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
  };
  if (points.size() < 3) return points;
  std::vector<Vector3> hull(points.size() * 2);
  size_t k = 0;
  // First half of the hull, from left to right. A point is dropped unless the turn through it is
  // strictly positive, which also removes duplicates and points on a straight edge: for (0,0),
  // (1,0), (2,0) the cross product is 0 and the middle one goes.
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Second half, back from right to left. The bound t protects the finished first half from being
  // popped.
  for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The way back ends on the starting point, so the last entry repeats the first and is cut off.
  // Points all on one line leave two entries.
  hull.resize(k - 1);
  return hull;
}

// Makes one outline per mesh, so an L-shaped obstacle blocks its notch as well. Points that
// enclose no area in x-z, such as an upright flat panel, add no footprint.
void AddFootprint(NavMeshSource& source, const std::vector<Vector3>& points) {
  if (points.empty()) return;
  NavMeshSource::Footprint f;
  f.minY = Mathf::Infinity;
  f.maxY = -Mathf::Infinity;
  for (const Vector3& p : points) {
    f.minY = std::min(f.minY, p.y);
    f.maxY = std::max(f.maxY, p.y);
  }
  f.outline = ConvexOutline(points);
  if (f.outline.size() >= 3) source.obstacles.push_back(std::move(f));
}

// Lets a unique_ptr release a Recast object through its own free function, so every early return
// in Build cleans up the stages before it.
template <class T>
struct Freer {
  void (*fn)(T*);
  void operator()(T* p) const { fn(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, Freer<T>>;

}  // namespace

void NavMeshSource::AddMesh(const TriangleMesh& mesh, const Matrix4& toWorld, bool isWalkable) {
  // Mesh indices count from 0, so they are shifted by the vertices already present: a second box
  // starts at 8.
  const int base = static_cast<int>(vertices.size());
  std::vector<Vector3> placed;
  placed.reserve(mesh.vertices.size());
  for (const Vector3& v : mesh.vertices) placed.push_back(Vector3(toWorld * Vector4(v, 1)));
  vertices.insert(vertices.end(), placed.begin(), placed.end());
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    // A triangle pointing outside its mesh is skipped whole, before its flag is added, which keeps
    // walkable at one entry per triangle.
    if (mesh.indices[i] >= placed.size() || mesh.indices[i + 1] >= placed.size() || mesh.indices[i + 2] >= placed.size())
      continue;
    triangles.push_back(base + static_cast<int>(mesh.indices[i]));
    triangles.push_back(base + static_cast<int>(mesh.indices[i + 1]));
    triangles.push_back(base + static_cast<int>(mesh.indices[i + 2]));
    walkable.push_back(isWalkable);
  }
  if (!isWalkable) AddFootprint(*this, placed);
}

void NavMeshSource::AddBox(const Vector3& center, const Vector3& size, const Matrix4& toWorld, bool isWalkable) {
  TriangleMesh box;
  const Vector3 h = size * 0.5f;
  // The bits of i pick the side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    box.vertices.push_back(center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  // The top face comes first. Build keeps the first of equally large triangles as the main floor,
  // so an upright box gives the height of its top, not of its underside.
  const uint32_t faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5}, {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  for (const auto& f : faces) {
    box.indices.insert(box.indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
  }
  AddMesh(box, toWorld, isWalkable);
}

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  if (source.empty()) {
    Log::Warning("navigation bake: no geometry");
    return nullptr;
  }
  BuildContext ctx;
  // A radius of 0.5 gives cells of 0.1, one of 0.15 gives 0.05.
  const float cs = settings.cellSize > 0 ? settings.cellSize : std::min(0.1f, settings.agentRadius / 3);
  const float ch = settings.cellHeight > 0 ? settings.cellHeight : cs * 0.5f;
  // From here sizes are in voxels. Height and radius round up and climb rounds down, so rounding
  // does not let the agent through where it would not fit. The defaults, with cells of 0.1 by
  // 0.05, give 40, 8 and 5. Recast expects a height of at least 3.
  const int walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / ch)));
  const int walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
  const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));

  const int nv = static_cast<int>(source.vertices.size());
  const int nt = static_cast<int>(source.triangles.size() / 3);
  std::vector<float> verts(nv * 3);
  for (int i = 0; i < nv; ++i) {
    verts[i * 3] = source.vertices[i].x;
    verts[i * 3 + 1] = source.vertices[i].y;
    verts[i * 3 + 2] = source.vertices[i].z;
  }
  float bmin[3], bmax[3];
  rcCalcBounds(verts.data(), nv, bmin, bmax);

  // Walkable triangles by slope; obstacle faces are never walkable.
  std::vector<unsigned char> areas(nt, RC_NULL_AREA);
  const float slopeCos = std::cos(settings.agentSlope * Mathf::Deg2Rad);
  double bestArea = -1;
  float floorHeight = bmin[1];
  for (int t = 0; t < nt; ++t) {
    if (!source.walkable[t]) continue;
    const Vector3& a = source.vertices[source.triangles[t * 3]];
    const Vector3& b = source.vertices[source.triangles[t * 3 + 1]];
    const Vector3& c = source.vertices[source.triangles[t * 3 + 2]];
    // Floors count from either side: content meshes are not all wound alike.
    Vector3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // The ratio is the cosine of the slope: 1 when flat, about 0.707 at 45 degrees. The length
    // test comes first, so a triangle without area is not divided by zero.
    if (len <= 0 || std::fabs(n.y) / len <= slopeCos) continue;
    areas[t] = RC_WALKABLE_AREA;
    // The length is twice the triangle's area, which ranks triangles just as well. The largest
    // walkable one sets the main floor.
    if (len > bestArea) {
      bestArea = len;
      floorHeight = (a.y + b.y + c.y) / 3;
    }
  }
  const std::vector<int>& tris = source.triangles;
  if (bestArea < 0) {
    Log::Warning("navigation bake: nothing walkable");
    return nullptr;
  }
  // Put the main floor just below a voxel top, so the mesh lies on it rather than a voxel above.
  {
    // The new bottom lies a whole number of voxels plus 0.99 below the floor, and not above the
    // old bottom, so no geometry is cut off. With the floor at the bottom and ch 0.05, below is 1
    // and the bottom drops by 0.0495.
    int below = static_cast<int>(std::ceil((floorHeight - bmin[1]) / ch)) + 1;
    bmin[1] = floorHeight - ch * (below - 1 + 0.99f);
  }
  bmax[1] += settings.agentHeight + ch;
  // A margin of two cells on each side. These widened bounds are also the ones handed to
  // NavMeshData.
  for (int i : {0, 2}) {
    bmin[i] -= cs * 2;
    bmax[i] += cs * 2;
  }
  int width = 0, height = 0;
  rcCalcGridSize(bmin, bmax, cs, &width, &height);

  RcPtr<rcHeightfield> solid(rcAllocHeightfield(), {rcFreeHeightField});
  if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, cs, ch)) return nullptr;
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, walkableClimb))
    return nullptr;
  // This filter can make low steps walkable again, so it runs before the two that only take
  // walkability away.
  rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield(), {rcFreeCompactHeightfield});
  if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) return nullptr;
  solid.reset();
  // Must come before the erosion, which then keeps the agent's radius away from the footprints
  // too.
  for (const auto& f : source.obstacles) {
    std::vector<float> outline;
    for (const Vector3& p : f.outline) outline.insert(outline.end(), {p.x, f.minY, p.z});
    // Reaches down by the agent's height to block floor without headroom. For a height of 2, a
    // tabletop from 0.7 to 0.75 blocks from -1.3 up, so a floor at 0 is cut; a lamp starting at
    // 2.5 blocks from 0.5 up and leaves it.
    rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(f.outline.size()), f.minY - settings.agentHeight,
                         f.maxY, RC_NULL_AREA, *chf);
  }
  if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return nullptr;
  if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
  // No border, since there are no neighbouring tiles. Isolated regions under 8 cells are dropped,
  // and those under 20 are merged into a neighbour where possible.
  if (!rcBuildRegions(&ctx, *chf, 0, 8, 20)) return nullptr;

  RcPtr<rcContourSet> contours(rcAllocContourSet(), {rcFreeContourSet});
  // The longest edge is given in cells: 12 units are 120 cells at a cell size of 0.1.
  if (!contours || !rcBuildContours(&ctx, *chf, 1.3f, static_cast<int>(12 / cs), *contours)) return nullptr;
  RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh(), {rcFreePolyMesh});
  if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *pmesh)) return nullptr;
  RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail(), {rcFreePolyMeshDetail});
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cs * 6, ch, *dmesh)) return nullptr;
  if (pmesh->npolys == 0) {
    Log::Warning("navigation bake: the walkable area is smaller than the agent");
    return nullptr;
  }
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes these three in world units, unlike the voxel counts given to Recast.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cs;
  params.ch = ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    Log::Warning("navigation bake: the mesh does not fit one tile");
    return nullptr;
  }
  dtNavMesh* mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns data once init succeeds. After a failure it still belongs
  // to this function and is freed here.
  if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(mesh);
    Log::Warning("navigation bake: Detour refused the mesh");
    return nullptr;
  }
  return std::make_shared<NavMeshData>(mesh, Vector3(bmin[0], bmin[1], bmin[2]), Vector3(bmax[0], bmax[1], bmax[2]));
}

}  // namespace engine
