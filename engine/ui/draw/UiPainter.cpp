/*
 * Paints shapes by measuring, at the centre of each pixel near a shape, the signed distance to its
 * edge and turning that into coverage. Apart from Clear and the gradient, the shapes end in
 * FillDistance, which gets a bounding box and a distance function and blends the colour in. The
 * gradient has its own loop because its colour changes by row.
 */
#include "engine/ui/draw/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiPainter::Clear(Color c) {
  // SetPixel replaces the pixel, since blending a clear colour over it would change nothing.
  for (int y = 0; y < image_.height(); ++y)
    for (int x = 0; x < image_.width(); ++x) image_.SetPixel(x, y, c);
}

void UiPainter::FillDistance(Rect b, const std::function<float(Vector2)>& distance, Color c, float softness) {
  // The edge fades for softness / 2 beyond the outline, so the box is widened to hold it, then cut
  // to the picture.
  float pad = softness + 1;
  int x0 = std::max(0, static_cast<int>(std::floor(b.x - pad)));
  int y0 = std::max(0, static_cast<int>(std::floor(b.y - pad)));
  int x1 = std::min(image_.width(), static_cast<int>(std::ceil(b.xMax() + pad)));
  int y1 = std::min(image_.height(), static_cast<int>(std::ceil(b.yMax() + pad)));
  float soft = std::max(softness, 1e-3f);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float d = distance({x + 0.5f, y + 0.5f});
      // With softness 1, d = -0.5 or less covers the pixel fully, 0 by half and 0.5 or more not at
      // all.
      float cover = Mathf::Clamp01(0.5f - d / soft);
      if (cover <= 0) continue;
      image_.BlendPixel(x, y, Color(c.r, c.g, c.b, c.a * cover));
    }
  }
}

float UiPainter::RoundedRectDistance(Vector2 p, Rect r, float radius) {
  radius = std::min({radius, r.width / 2, r.height / 2});
  Vector2 centre = r.center();
  // Measures to an inner box shrunk by the radius, then takes the radius off. For a 20 by 10
  // rectangle at the origin with radius 3, half is (7, 2); the point (20, 5) gives q = (3, -2) and
  // 3 + 0 - 3 = 0, on the edge.
  Vector2 half{r.width / 2 - radius, r.height / 2 - radius};
  Vector2 q = glm::abs(p - centre) - half;
  float outside = glm::length(glm::max(q, Vector2(0, 0)));
  float inside = std::min(std::max(q.x, q.y), 0.0f);
  return outside + inside - radius;
}

float UiPainter::SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // t is kept within the segment, which rounds the ends of lines; a segment of no length counts as
  // the point a.
  float t = len2 > 0 ? Mathf::Clamp01(glm::dot(p - a, ab) / len2) : 0;
  return glm::length(p - (a + ab * t));
}

float UiPainter::PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
  if (v.size() < 3) return 1e9f;
  float d = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, SegmentDistance(p, v[j], v[i]));
    // Each edge crossed by a ray to the right flips inside, so either winding works. Edges with
    // both ends at the same height fail the first test, which keeps the division from meeting
    // zero.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

void UiPainter::FillRect(Rect r, Color c) { FillRoundedRect(r, 0, c); }

void UiPainter::FillRoundedRect(Rect r, float radius, Color c) {
  FillDistance(r, [=](Vector2 p) { return RoundedRectDistance(p, r, radius); }, c);
}

void UiPainter::FillRoundedRectGradient(Rect r, float radius, Color top, Color bottom) {
  int x0 = std::max(0, static_cast<int>(std::floor(r.x - 2)));
  int y0 = std::max(0, static_cast<int>(std::floor(r.y - 2)));
  int x1 = std::min(image_.width(), static_cast<int>(std::ceil(r.xMax() + 2)));
  int y1 = std::min(image_.height(), static_cast<int>(std::ceil(r.yMax() + 2)));
  for (int y = y0; y < y1; ++y) {
    Color c = Color::Lerp(top, bottom, r.height > 0 ? (y + 0.5f - r.y) / r.height : 0);
    for (int x = x0; x < x1; ++x) {
      float cover = Mathf::Clamp01(0.5f - RoundedRectDistance({x + 0.5f, y + 0.5f}, r, radius));
      if (cover > 0) image_.BlendPixel(x, y, Color(c.r, c.g, c.b, c.a * cover));
    }
  }
}

void UiPainter::StrokeRoundedRect(Rect r, float radius, float width, Color c) {
  // The stroke lies wholly inside the edge: with width 4, distances 0 and -4 both give 0, and -2
  // gives -2, the middle of the band.
  FillDistance(r, [=](Vector2 p) { return std::fabs(RoundedRectDistance(p, r, radius) + width / 2) - width / 2; }, c);
}

void UiPainter::FillSoftRoundedRect(Rect r, float radius, float blur, Color c) {
  Rect grown{r.x - blur, r.y - blur, r.width + 2 * blur, r.height + 2 * blur};
  // The fade is centred on the outline: with blur 8 the coverage is 1 at 8 pixels inside, half on
  // the edge and 0 at 8 pixels outside.
  FillDistance(grown, [=](Vector2 p) { return RoundedRectDistance(p, r, radius); }, c, std::max(blur * 2, 1.0f));
}

void UiPainter::FillCircle(Vector2 o, float radius, Color c) {
  Rect b{o.x - radius, o.y - radius, radius * 2, radius * 2};
  FillDistance(b, [=](Vector2 p) { return glm::length(p - o) - radius; }, c);
}

void UiPainter::StrokeCircle(Vector2 o, float radius, float width, Color c) {
  float outer = radius + width / 2;
  Rect b{o.x - outer, o.y - outer, outer * 2, outer * 2};
  FillDistance(b, [=](Vector2 p) { return std::fabs(glm::length(p - o) - radius) - width / 2; }, c);
}

void UiPainter::FillEllipse(Vector2 o, Vector2 radii, Color c) {
  Rect b{o.x - radii.x, o.y - radii.y, radii.x * 2, radii.y * 2};
  float k = std::min(radii.x, radii.y);
  FillDistance(b, [=](Vector2 p) {
    Vector2 q = (p - o) / radii;
    // Scaled distance: exact for circles, close enough for the gentle ellipses of icons.
    return (glm::length(q) - 1) * k;
  }, c);
}

void UiPainter::FillPolygon(const std::vector<Vector2>& pts, Color c) {
  if (pts.size() < 3) return;
  Vector2 lo = pts[0], hi = pts[0];
  for (auto& p : pts) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Rect b{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  FillDistance(b, [&pts](Vector2 p) { return PolygonDistance(p, pts); }, c);
}

void UiPainter::Line(Vector2 a, Vector2 b, float width, Color c) {
  float h = width / 2;
  Rect box{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::fabs(a.x - b.x) + width, std::fabs(a.y - b.y) + width};
  FillDistance(box, [=](Vector2 p) { return SegmentDistance(p, a, b) - h; }, c);
}

void UiPainter::Polyline(const std::vector<Vector2>& pts, float width, Color c) {
  if (pts.size() < 2) return;
  Vector2 lo = pts[0], hi = pts[0];
  for (auto& p : pts) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  float h = width / 2;
  Rect box{lo.x - h, lo.y - h, hi.x - lo.x + width, hi.y - lo.y + width};
  // One pass over the union, so overlapping joints are not blended twice.
  FillDistance(box, [&pts, h](Vector2 p) {
    float d = 1e9f;
    for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i - 1], pts[i]));
    return d - h;
  }, c);
}

void UiPainter::FillPie(Vector2 o, float radius, float a0, float a1, Color c) {
  std::vector<Vector2> pts{o};
  // About one arc point every 4 degrees: a quarter turn takes 22 steps, so 23 arc points and the
  // centre.
  int steps = std::max(2, static_cast<int>(std::fabs(a1 - a0) / 4));
  for (int i = 0; i <= steps; ++i) {
    float a = (a0 + (a1 - a0) * i / steps) * Mathf::Deg2Rad;
    pts.push_back(o + Vector2(std::cos(a), std::sin(a)) * radius);
  }
  FillPolygon(pts, c);
}

}  // namespace engine
