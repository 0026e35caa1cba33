/*
 * Builds a camera-facing ribbon from a list of points. Collect runs once per view: it has
 * BuildStrip refill the one strip mesh for that view, then queues an item pointing at it.
 * WorldPoints feeds both the strip and the bounds, so they agree on space and looping.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

LineRenderer::LineRenderer() : strip_(std::make_shared<Mesh>("Line")) {
  SetSharedMaterial(SpriteRenderer::DefaultMaterial());
}

// The copy gets a strip of its own, since BuildStrip overwrites it.
LineRenderer::LineRenderer(const LineRenderer& other)
    : Renderer(other),
      useWorldSpace(other.useWorldSpace),
      loop(other.loop),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      widthMultiplier(other.widthMultiplier),
      startColor(other.startColor),
      endColor(other.endColor),
      positions_(other.positions_),
      strip_(std::make_shared<Mesh>("Line")) {}

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0)); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= positionCount()) {
    Log::Error(Cat("LineRenderer.SetPosition: index ", index, " is out of the ", positionCount(), " positions"));
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3(0);
  return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  std::vector<Vector3> pts = positions_;
  if (!useWorldSpace) {
    Matrix4 m = transform()->localToWorldMatrix();
    for (auto& p : pts) p = Vector3(m * Vector4(p, 1));
  }
  // Closes the loop by repeating the first point at the end; two points already form the whole
  // line.
  if (loop && pts.size() > 2) pts.push_back(pts.front());
  return pts;
}

Bounds LineRenderer::bounds() const {
  std::vector<Vector3> pts = WorldPoints();
  if (pts.empty()) return Bounds(transform()->position(), Vector3(0));
  Bounds b = Bounds::Around(pts.data(), pts.size());
  // The points are the middle of the ribbon, so the box is widened by its greater end width.
  b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return b;
}

const Mesh& LineRenderer::BuildStrip(const RenderView& view) {
  std::vector<Vector3> pts = WorldPoints();
  strip_->Clear();
  size_t n = pts.size();
  if (n < 2) return *strip_;
  std::vector<Vector3> verts;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<Vector3> normals;
  verts.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // Runs by point index, not by distance: five points give 0, 0.25, 0.5, 0.75 and 1 however they
    // are spaced.
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // An end point stands in for its missing neighbour, so the tangent there follows the only
    // segment it has.
    Vector3 prev = pts[i > 0 ? i - 1 : i], next = pts[i + 1 < n ? i + 1 : i];
    Vector3 tangent = Normalized(next - prev);
    // Orthographic rays are parallel, so one direction serves every point.
    Vector3 toEye = view.orthographic ? -view.forward : Normalized(view.position - pts[i]);
    Vector3 side = Normalized(glm::cross(tangent, toEye));
    // A line running straight at the eye has no sideways direction of its own; the view's up
    // replaces it.
    if (Magnitude(side) < 1e-6f) side = view.up;
    float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier * 0.5f;
    verts.push_back(pts[i] - side * half);
    verts.push_back(pts[i] + side * half);
    Color c = Color::Lerp(startColor, endColor, t);
    colors.push_back(c);
    colors.push_back(c);
    uv.push_back({t, 0});
    uv.push_back({t, 1});
    normals.push_back(toEye);
    normals.push_back(toEye);
  }
  std::vector<uint32_t> tri;
  for (uint32_t i = 0; i + 1 < n; ++i) {
    uint32_t a = i * 2;
    // Point i owns vertices 2i and 2i + 1, so the first segment gives triangles 0, 1, 3 and 0, 3,
    // 2.
    tri.insert(tri.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  strip_->SetVertices(std::move(verts));
  strip_->SetNormals(std::move(normals));
  strip_->SetUV(std::move(uv));
  strip_->SetColors(std::move(colors));
  strip_->SetTriangles(std::move(tri));
  return *strip_;
}

void LineRenderer::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  if (materials_.empty() || !materials_[0] || positions_.size() < 2) return;
  BuildStrip(view);
  out.push_back(Item(strip_.get()));
}

}  // namespace engine
