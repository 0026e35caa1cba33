#pragma once
// Geometry a widget emits in its own local space (layout units before its transform), in
// batches by texture. The interface system transforms it onto the screen.

#include <vector>

#include "engine/ui/draw/UiDrawList.h"

namespace engine {

class UiMesh {
 public:
  struct Batch {
    UiTexture texture;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
  };

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const UiTexture& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color);
  // An axis-aligned rectangle with a texture rectangle (uvMin at the picture's top-left).
  void AddRect(const UiTexture& texture, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color);
  // A convex polygon (a fan around its first point).
  void AddPolygon(const UiTexture& texture, const std::vector<UiVertex>& points);
  // Empties the mesh; the batches' storage stays for the next fill, so that a mesh filled every
  // frame allocates nothing once it has grown.
  void Clear();
  bool empty() const { return batches_.empty(); }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  Batch& BatchFor(const UiTexture& texture);
  std::vector<Batch> batches_;
  std::vector<Batch> spare_;
};

}  // namespace engine
