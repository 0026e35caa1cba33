/*
 * Paints a dog's face on a rounded square and returns it as four-channel pixels. Every coordinate
 * is given on a 64-unit square and scaled by u, so one drawing serves any size. Shapes are laid
 * down from back to front: shadow, square, ears, head, then features.
 */
#include "content/ui/AppIcon.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/draw/UiImage.h"
#include "engine/ui/draw/UiPainter.h"

namespace content {

using namespace engine;

ImageData DrawAppIcon(int size) {
  // A smaller request is raised, so asking for 8 returns a 16 by 16 picture; callers should read
  // the size from the result.
  size = std::max(size, 16);
  UiImage image(size, size);
  UiPainter p(image);
  const float u = static_cast<float>(size) / 64;  // drawn on a 64-unit square
  auto P = [u](float x, float y) { return Vector2{x * u, y * u}; };
  const Color orange = Color::Hex(0xFF9F43), cream = Color::Hex(0xFFF6E5), ink = Color::Hex(0x4A3428);

  p.FillSoftRoundedRect({3 * u, 5 * u, 58 * u, 57 * u}, 13 * u, 2 * u, Color(0, 0, 0, 0.25f));
  p.FillRoundedRectGradient({3 * u, 2 * u, 58 * u, 57 * u}, 13 * u, Color::Hex(0xFFB56B), orange);
  // The face, its ears hanging beside it.
  for (float s : {-1.0f, 1.0f}) p.FillEllipse(P(32 + s * 16, 30), {6 * u, 12 * u}, ink);
  p.FillEllipse(P(32, 33), {15 * u, 16 * u}, cream);
  p.FillEllipse(P(32, 41), {8 * u, 6 * u}, Color::Hex(0xF3E3C8));
  for (float s : {-1.0f, 1.0f}) {
    p.FillCircle(P(32 + s * 6.5f, 30), 2.6f * u, ink);
    p.FillCircle(P(32 + s * 6.5f - 0.8f, 29), 0.9f * u, Color::white);
  }
  p.FillEllipse(P(32, 38), {3.4f * u, 2.4f * u}, ink);
  p.Line(P(32, 40), P(32, 43), 1.2f * u, ink);
  p.FillEllipse(P(32, 45.5f), {2.2f * u, 1.8f * u}, Color::Hex(0xEE5253));

  ImageData out(size, size, 4);
  const auto& px = image.pixels();
  std::memcpy(out.pixels.data(), px.data(), std::min(px.size(), out.pixels.size()));
  return out;
}

}  // namespace content
