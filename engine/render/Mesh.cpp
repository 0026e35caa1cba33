/*
 * Holds triangle geometry on the CPU side and calls MarkChanged after each change to it. Vertices
 * have to be set before triangles, because SetTriangles checks every index against the current
 * vertices. Normals can then be worked out from both.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  MarkChanged();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  MarkChanged();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  MarkChanged();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  MarkChanged();
}

void Mesh::SetSubMeshCount(int count) {
  submeshes_.resize(static_cast<size_t>(std::max(count, 0)));
  MarkChanged();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int submesh) {
  if (submesh < 0) {
    Log::Error(Cat("Mesh '", name, "': submesh ", submesh, " does not exist"));
    return;
  }
  if (triangles.size() % 3 != 0) {
    Log::Error(Cat("Mesh '", name, "': the index count ", triangles.size(), " is not a multiple of 3"));
    return;
  }
  // All indices are checked before anything is stored, so a refused list leaves the mesh as it
  // was.
  for (uint32_t i : triangles) {
    if (i >= vertices_.size()) {
      Log::Error(Cat("Mesh '", name, "': index ", i, " is out of the ", vertices_.size(), " vertices"));
      return;
    }
  }
  // Grows to reach the submesh: setting submesh 2 of an empty mesh makes three, the first two
  // empty.
  if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
  MarkChanged();
}

const std::vector<uint32_t>& Mesh::GetTriangles(int submesh) const {
  // Gives the returned reference something lasting to point at when the submesh does not exist.
  static const std::vector<uint32_t> none;
  if (submesh < 0 || submesh >= subMeshCount()) return none;
  return submeshes_[static_cast<size_t>(submesh)];
}

std::vector<uint32_t> Mesh::triangles() const {
  std::vector<uint32_t> out;
  for (auto& s : submeshes_) out.insert(out.end(), s.begin(), s.end());
  return out;
}

void Mesh::RecalculateNormals() {
  // Each vertex sums the normals of its faces over all submeshes, so shared corners come out
  // smooth and split corners keep hard edges.
  std::vector<Vector3> n(vertices_.size(), Vector3(0));
  for (auto& s : submeshes_) {
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      const Vector3& a = vertices_[s[i]];
      const Vector3& b = vertices_[s[i + 1]];
      const Vector3& c = vertices_[s[i + 2]];
      // The cross product is twice the triangle's area long, so larger faces pull the sum further.
      Vector3 face = glm::cross(b - a, c - a);  // area-weighted
      n[s[i]] += face;
      n[s[i + 1]] += face;
      n[s[i + 2]] += face;
    }
  }
  for (auto& v : n) v = Normalized(v);
  normals_ = std::move(n);
  MarkChanged();
}

void Mesh::RecalculateBounds() { bounds_ = Bounds::Around(vertices_.data(), vertices_.size()); }

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  submeshes_.clear();
  bounds_ = Bounds();
  MarkChanged();
}

}  // namespace engine
