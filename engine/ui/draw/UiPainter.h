#pragma once
// Draws anti-aliased shapes into a UiImage: the brush every generated sprite is made with.
// Coordinates are pixels of the picture, (0, 0) at its top-left corner, y down; a pixel's
// centre is at (x + 0.5, y + 0.5). Every shape blends over what is already there.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/draw/UiImage.h"

namespace engine {

class UiPainter {
 public:
  explicit UiPainter(UiImage& target) : image_(target) {}

  UiImage& image() { return image_; }

  void Clear(Color c = Color::clear);
  void FillRect(Rect r, Color c);
  void FillRoundedRect(Rect r, float radius, Color c);
  // Colour from top to bottom.
  void FillRoundedRectGradient(Rect r, float radius, Color top, Color bottom);
  void StrokeRoundedRect(Rect r, float radius, float width, Color c);
  // A soft shadow: the rounded rectangle blurred over `blur` pixels.
  void FillSoftRoundedRect(Rect r, float radius, float blur, Color c);
  void FillCircle(Vector2 centre, float radius, Color c);
  void StrokeCircle(Vector2 centre, float radius, float width, Color c);
  void FillEllipse(Vector2 centre, Vector2 radii, Color c);
  // A closed polygon, either winding.
  void FillPolygon(const std::vector<Vector2>& points, Color c);
  // A thick line with round ends.
  void Line(Vector2 a, Vector2 b, float width, Color c);
  // A polyline of round-ended segments.
  void Polyline(const std::vector<Vector2>& points, float width, Color c);
  // A pie slice from angle a0 to a1 (degrees, 0 pointing right, growing clockwise on screen).
  void FillPie(Vector2 centre, float radius, float a0, float a1, Color c);

  // Any shape given by a signed distance (negative inside, in pixels) over a bounding box.
  void FillDistance(Rect bounds, const std::function<float(Vector2)>& distance, Color c, float softness = 1);

  // Signed distances, exposed for shapes built from several parts.
  static float RoundedRectDistance(Vector2 p, Rect r, float radius);
  static float SegmentDistance(Vector2 p, Vector2 a, Vector2 b);
  static float PolygonDistance(Vector2 p, const std::vector<Vector2>& points);

 private:
  UiImage& image_;
};

}  // namespace engine
