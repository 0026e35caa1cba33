#pragma once
// A strip through a list of points, turned to face each camera, its width and colour running
// from the start values to the end values along the points. Positions are world positions
// unless useWorldSpace is false (then they are in the object's space).

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  LineRenderer();
  LineRenderer(const LineRenderer& other);

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Color startColor = Color::white;
  Color endColor = Color::white;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin, or drops the last ones.
  void SetPositionCount(int count);
  void SetPosition(int index, const Vector3& position);  // out of range: an error in the log
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(const Color& start, const Color& end) {
    startColor = start;
    endColor = end;
  }

  Bounds bounds() const override;
  bool drawsSomething() const override { return positions_.size() >= 2; }
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;
  // The strip as it would be drawn in a view (for tests and the bounds of odd views).
  const Mesh& BuildStrip(const RenderView& view);

 private:
  std::vector<Vector3> WorldPoints() const;
  std::vector<Vector3> positions_;
  std::shared_ptr<Mesh> strip_;
};

}  // namespace engine
