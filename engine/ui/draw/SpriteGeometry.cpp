/*
 * Cuts a rectangle into textured pieces and adds them to a mesh, keeping positions and texture
 * coordinates in step. The linear fill narrows the rectangle and hands it to the plain stretch,
 * which shares one coordinate mapping with the radial fill; the sliced shape works out its own
 * grid. Nothing is stored between calls.
 */
#include "engine/ui/draw/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// The bottom edge gives uv1.y and the top uv0.y, since y runs up while v runs down. A side of zero
// length takes fraction 0 instead of dividing by zero.
Vector2 SpriteGeometry::MapUv(Vector2 p, const Rect& r, Vector2 uv0, Vector2 uv1) {
  float fx = r.width > 0 ? (p.x - r.x) / r.width : 0;
  float fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
  return {uv0.x + (uv1.x - uv0.x) * fx, uv1.y + (uv0.y - uv1.y) * fy};
}

void SpriteGeometry::SpriteUv(const UISpriteData& s, const UiImage& tex, Vector2& uv0, Vector2& uv1,
                              Vector4& borderUv) {
  float tw = static_cast<float>(std::max(tex.width(), 1)), th = static_cast<float>(std::max(tex.height(), 1));
  uv0 = {s.x / tw, s.y / th};
  uv1 = {(s.x + s.width) / tw, (s.y + s.height) / th};
  borderUv = {s.borderLeft / tw, s.borderBottom / th, s.borderRight / tw, s.borderTop / th};
}

void SpriteGeometry::Simple(UiMesh& mesh, const UiTexture& tex, const Rect& full, const Rect& part, Vector2 uv0,
                            Vector2 uv1, Color color) {
  Vector2 a = MapUv({part.x, part.yMax()}, full, uv0, uv1), b = MapUv({part.xMax(), part.y}, full, uv0, uv1);
  mesh.AddRect(tex, part, a, b, color);
}

void SpriteGeometry::Sliced(UiMesh& mesh, const UiTexture& tex, const Rect& r, Vector2 uv0, Vector2 uv1,
                            Vector4 b, Vector4 buv, Color color) {
  float bl = b.x, bb = b.y, br = b.z, bt = b.w;
  // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, leaving a middle column of no
  // width; unshrunk, the columns would overlap. The texture borders stay whole, so the corners are
  // squeezed, not cropped.
  if (bl + br > r.width && bl + br > 0) {
    float k = r.width / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    float k = r.height / (bb + bt);
    bb *= k;
    bt *= k;
  }
  float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
  float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
  float us[4] = {uv0.x, uv0.x + buv.x, uv1.x - buv.z, uv1.x};
  // v runs down the picture: the rectangle's bottom row takes the picture's bottom.
  float vs[4] = {uv1.y, uv1.y - buv.y, uv0.y + buv.w, uv0.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      mesh.AddRect(tex, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]},
                   color);
}

void SpriteGeometry::FilledLinear(UiMesh& mesh, const UiTexture& tex, const Rect& r, Vector2 uv0, Vector2 uv1,
                                  Color color, float amount, bool vertical, bool fromEnd) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  Rect part = r;
  if (!vertical) {
    part.width = r.width * amount;
    if (fromEnd) part.x = r.xMax() - part.width;
  } else {
    part.height = r.height * amount;
    if (fromEnd) part.y = r.yMax() - part.height;
  }
  // Mapping the part against the whole of r crops the picture instead of squeezing it: amount 0.25
  // shows a quarter of it.
  Simple(mesh, tex, r, part, uv0, uv1, color);
}

void SpriteGeometry::FilledRadial(UiMesh& mesh, const UiTexture& tex, const Rect& r, Vector2 uv0, Vector2 uv1,
                                  Color color, float amount, float start, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  Vector2 centre = r.center();
  float hw = r.width / 2, hh = r.height / 2;
  // Follows a ray from the centre to whichever side it meets first; 1e9 rules out the sides the
  // ray runs parallel to.
  auto edge = [&](float deg) {
    float a = deg * Mathf::Deg2Rad;
    Vector2 d(std::cos(a), std::sin(a));
    float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f;
    float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f;
    return centre + d * std::min(tx, ty);
  };
  // Angles grow counter-clockwise with y up; clockwise fills go the other way.
  float end = start + 360 * amount * (clockwise ? -1 : 1);
  std::vector<float> angles{start};
  float corner = std::atan2(hh, hw) * Mathf::Rad2Deg;
  // Corners inside the sweep become points, or the rim would cut straight across them. For a
  // square, start 90 and half a turn clockwise end at -90, and the points are 90, 45, -45, -90.
  // The strict comparison keeps a corner that is itself the start or end from being added twice.
  for (float k : {corner, 180 - corner, 180 + corner, 360 - corner})
    for (float base = -720; base <= 720; base += 360) {
      float a = k + base;
      if (a > std::min(start, end) && a < std::max(start, end)) angles.push_back(a);
    }
  angles.push_back(end);
  std::sort(angles.begin(), angles.end());
  if (clockwise) std::reverse(angles.begin(), angles.end());
  std::vector<UiVertex> poly;
  poly.push_back({centre, MapUv(centre, r, uv0, uv1), color});
  for (float a : angles) {
    Vector2 p = edge(a);
    poly.push_back({p, MapUv(p, r, uv0, uv1), color});
  }
  mesh.AddPolygon(tex, poly);
}

}  // namespace engine
