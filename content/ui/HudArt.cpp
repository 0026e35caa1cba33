/*
 * Paints two icons with vector shapes and registers them as the \"Hud\" atlas. Coordinates are
 * written on a 48 by 48 grid with y running down, and small helpers scale them to pixels, so the
 * drawings keep their shape if the interface's pixel density changes. Within an icon, later shapes
 * cover earlier ones.
 */
#include "content/ui/HudArt.h"

#include <algorithm>
#include <cmath>

#include "content/ui/InterfaceArt.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"

namespace content {
namespace {

using namespace engine;
// Pixels per grid unit. Bare lengths such as radii and line widths must be multiplied by it too,
// as the helpers below scale only points and rectangles.
constexpr float S = InterfaceArt::kPixelsPerUnit;
constexpr int kIcon = 48;

Vector2 P(float x, float y) { return {x * S, y * S}; }
Rect R(float x, float y, float w, float h) { return {x * S, y * S, w * S, h * S}; }

void Draw(UIAtlasBuilder& b) {
  const int px = static_cast<int>(kIcon * S);
  // Pictures count y from the top.
  b.Draw("drop", px, px, [](UiPainter& p) {
    const Color teal = InterfaceArt::kTeal, rim = InterfaceArt::Shade(InterfaceArt::kTeal, -0.25f);
    // The same drop is drawn twice, first grown by 2.5 units in the darker rim colour and then at
    // its own size, so the rim shows as an outline. Grown, its tip reaches y 0.5, still inside the
    // picture.
    for (auto [c, grow] : {std::pair{rim, 2.5f}, std::pair{teal, 0.0f}}) {
      p.FillCircle(P(24, 29), (13 + grow) * S, c);
      // The triangle's lower corners lie just inside the circle, so the two shapes join without a
      // notch.
      p.FillPolygon({P(24, 4 - grow * 1.4f), P(12.6f - grow, 24), P(35.4f + grow, 24)}, c);
    }
    p.FillEllipse(P(19, 28), {3 * S, 5 * S}, Color(1, 1, 1, 0.7f));
  });
  b.Draw("bathtub", px, px, [](UiPainter& p) {
    const Color white = Color::white, ink = InterfaceArt::kChocolate, blue = InterfaceArt::kBlue;
    for (Vector2 c : {P(16, 12), P(24, 9), P(31, 13)}) p.FillCircle(c, 4 * S, Color(1, 1, 1, 0.85f));
    // The feet come before the tub, which hides their upper ends.
    p.Line(P(10, 40), P(8, 44), 2.5f * S, ink);
    p.Line(P(38, 40), P(40, 44), 2.5f * S, ink);
    p.FillRoundedRect(R(4, 20, 40, 21), 9 * S, ink);
    // Set in by 2 units on every side, leaving that much of the dark shape as the outline.
    p.FillRoundedRect(R(6, 22, 36, 17), 7.5f * S, white);
    p.FillRect(R(6, 22, 36, 4), blue);
    p.Line(P(6, 10), P(6, 22), 2.5f * S, ink);
    p.Line(P(6, 10), P(11, 8), 2.5f * S, ink);
  });
}

}  // namespace

void RegisterHudArt() {
  // The density passed here must be the one Draw scales with, or the icons' size in units would no
  // longer be 48.
  if (!UIAtlas::IsRegistered("Hud")) UIAtlas::Register("Hud", Draw, InterfaceArt::kPixelsPerUnit);
}

}  // namespace content
