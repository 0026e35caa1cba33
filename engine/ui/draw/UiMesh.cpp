/*
 * Collects quads and polygons into batches of one texture each, every batch numbering its own
 * vertices from 0. Clear moves the emptied batches to spare_, and BatchFor takes them from there
 * before it makes new ones.
 */
#include "engine/ui/draw/UiMesh.h"

namespace engine {

void UiMesh::Clear() {
  for (Batch& b : batches_) {
    // A spare batch must not keep its last picture alive, so the shared texture is let go.
    b.texture = {};
    b.vertices.clear();
    b.indices.clear();
    spare_.push_back(std::move(b));
  }
  batches_.clear();
}

UiMesh::Batch& UiMesh::BatchFor(const UiTexture& texture) {
  // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
  // batches.
  if (batches_.empty() || batches_.back().texture != texture) {
    if (spare_.empty()) {
      batches_.push_back({texture, {}, {}});
    } else {
      batches_.push_back(std::move(spare_.back()));
      spare_.pop_back();
      batches_.back().texture = texture;
    }
  }
  return batches_.back();
}

void UiMesh::AddQuad(const UiTexture& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
  Batch& b = BatchFor(texture);
  auto base = static_cast<uint32_t>(b.vertices.size());
  for (int i = 0; i < 4; ++i) b.vertices.push_back({corners[i], uvs[i], color});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) b.indices.push_back(base + i);
}

void UiMesh::AddRect(const UiTexture& texture, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color) {
  if (r.width <= 0 || r.height <= 0) return;
  const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  // Layout y grows upward while texture v grows downward.
  const Vector2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
  AddQuad(texture, corners, uvs, color);
}

void UiMesh::AddPolygon(const UiTexture& texture, const std::vector<UiVertex>& points) {
  if (points.size() < 3) return;
  Batch& b = BatchFor(texture);
  auto base = static_cast<uint32_t>(b.vertices.size());
  b.vertices.insert(b.vertices.end(), points.begin(), points.end());
  // Five points give triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), offset by base.
  for (uint32_t i = 1; i + 1 < points.size(); ++i) {
    b.indices.push_back(base);
    b.indices.push_back(base + i);
    b.indices.push_back(base + i + 1);
  }
}

}  // namespace engine
