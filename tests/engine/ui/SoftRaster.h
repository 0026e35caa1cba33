/*
 * Walks the draw list's commands in order, turns each index triple into a triangle in pixels and
 * blends the pixels it covers into the caller's picture, so later commands land over earlier ones.
 * Each pixel takes its texture colour multiplied by the interpolated vertex colour. The picture is
 * not cleared first, so whatever it holds is the background.
 */
#pragma once
// Draws a UiDrawList into a picture on the CPU, the way the renderer will: for probing what the
// interface shows and for the demo screenshot, without a GPU.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/ui/draw/UiDrawList.h"
#include "engine/ui/draw/UiImage.h"

namespace uitest {

// A texture's colour at interface texture coordinates (from the top-left).
inline engine::Color Sample(const engine::UiTexture& t, engine::Vector2 uv) {
  if (t.image()) return t.image()->Sample(uv.x, uv.y);
  // Texture2D counts v from the bottom, so 0.25 from the top is read at 0.75.
  if (auto* t2 = dynamic_cast<engine::Texture2D*>(t.gpu().get())) return t2->GetPixelBilinear(uv.x, 1 - uv.y);
  // With no readable pixels, white leaves the vertex colour unchanged.
  return engine::Color::white;
}

// `screen` is the picture's size in pixels; rows of the picture go from the top.
inline void Rasterize(const engine::UiDrawList& list, engine::UiImage& out) {
  using namespace engine;
  Vector2 screen{static_cast<float>(out.width()), static_cast<float>(out.height())};
  auto toPixel = [&](Vector2 p) {
    Vector2 s = list.ToScreen(p, screen);  // bottom-left origin
    return Vector2(s.x, screen.y - s.y);
  };
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  for (const UiDrawCommand& cmd : list.commands()) {
    float cx0 = 0, cy0 = 0, cx1 = screen.x, cy1 = screen.y;
    if (cmd.clipped) {
      Vector2 a = toPixel({cmd.clip.x, cmd.clip.y}), b = toPixel({cmd.clip.xMax(), cmd.clip.yMax()});
      // Flipping y swaps which corner is the upper one, so the edges are sorted again.
      cx0 = std::min(a.x, b.x);
      cx1 = std::max(a.x, b.x);
      cy0 = std::min(a.y, b.y);
      cy1 = std::max(a.y, b.y);
    }
    for (uint32_t i = cmd.firstIndex; i + 2 < cmd.firstIndex + cmd.indexCount; i += 3) {
      const UiVertex& A = v[idx[i]];
      const UiVertex& B = v[idx[i + 1]];
      const UiVertex& C = v[idx[i + 2]];
      Vector2 a = toPixel(A.position), b = toPixel(B.position), c = toPixel(C.position);
      float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      // A triangle without area covers nothing, and the weights below divide by it.
      if (std::abs(area) < 1e-9f) continue;
      int x0 = std::max(0, static_cast<int>(std::floor(std::max(std::min({a.x, b.x, c.x}), cx0))));
      int x1 = std::min(out.width() - 1, static_cast<int>(std::ceil(std::min(std::max({a.x, b.x, c.x}), cx1))));
      int y0 = std::max(0, static_cast<int>(std::floor(std::max(std::min({a.y, b.y, c.y}), cy0))));
      int y1 = std::min(out.height() - 1, static_cast<int>(std::ceil(std::min(std::max({a.y, b.y, c.y}), cy1))));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          Vector2 p{x + 0.5f, y + 0.5f};
          // The box was rounded outwards, so pixel centres just beyond the clip edge still have to
          // be dropped.
          if (p.x < cx0 || p.x > cx1 || p.y < cy0 || p.y > cy1) continue;
          // Dividing by the signed area keeps the weights positive inside for either winding. For
          // corners (0,0), (4,0), (0,4) the area is 16, and the centre (0.5,0.5) gets 0.75, 0.125
          // and 0.125.
          float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
          float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
          float w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          Vector2 uv = A.uv * w0 + B.uv * w1 + C.uv * w2;
          Color col(A.color.r * w0 + B.color.r * w1 + C.color.r * w2, A.color.g * w0 + B.color.g * w1 + C.color.g * w2,
                    A.color.b * w0 + B.color.b * w1 + C.color.b * w2, A.color.a * w0 + B.color.a * w1 + C.color.a * w2);
          Color t = Sample(cmd.texture, uv);
          out.BlendPixel(x, y, Color(t.r * col.r, t.g * col.g, t.b * col.b, t.a * col.a));
        }
      }
    }
  }
}

bool WritePng(const engine::UiImage& image, const std::filesystem::path& path);

}  // namespace uitest
