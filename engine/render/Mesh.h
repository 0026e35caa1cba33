#pragma once
// Triangle geometry: vertices with normals, texture coordinates and colours, and one index
// list per submesh (a renderer's material slot i draws submesh i).
//
// Front faces follow the left-handed world: seen from the side a face's normal points to, its
// corners run clockwise; for corners a, b, c, cross(b - a, c - a) points along the normal.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuResource.h"

namespace engine {

class Mesh : public GpuResource {
 public:
  Mesh() = default;
  explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  // Setting the vertices recalculates the bounds.
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);
  void SetUV(std::vector<Vector2> uv);
  void SetColors(std::vector<Color> colors);

  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  // Indices into the vertices, three per triangle; out-of-range indices are refused.
  void SetTriangles(std::vector<uint32_t> triangles, int submesh = 0);
  const std::vector<uint32_t>& GetTriangles(int submesh = 0) const;
  // Every submesh's triangles, one after the other.
  std::vector<uint32_t> triangles() const;

  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void Clear();

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<uint32_t>> submeshes_;
  Bounds bounds_;
};

}  // namespace engine
