/*
 * Paints the plain sprites into an atlas builder, each drawn in its own pixel space by a small
 * callback.
 */
#include "engine/ui/widgets/UIPlainArt.h"

#include "engine/ui/widgets/UIAtlasBuilder.h"

namespace engine {
namespace {

// Fills the whole square with the edge colour, then covers all but a 2 pixel rim. The 8 pixel
// borders contain the 6 pixel corners, so slicing never stretches them.
void Box(UIAtlasBuilder& b, const char* name, Color fill, Color edge) {
  b.Draw(name, 32, 32,
         [=](UiPainter& p) {
           p.FillRoundedRect({0, 0, 32, 32}, 6, edge);
           p.FillRoundedRect({2, 2, 28, 28}, 4, fill);
         },
         {8, 8, 8, 8});
}

}  // namespace

void UIPlainArt::Draw(UIAtlasBuilder& b) {
  const Color light = Color::Hex(0xE0E0E0), mid = Color::Hex(0xA0A0A0), dark = Color::Hex(0x606060);
  Box(b, "panel", light, mid);
  Box(b, "button", mid, dark);
  Box(b, "field", Color::white, mid);
  Box(b, "bar_bg", light, mid);
  Box(b, "bar_fill", Color::white, Color::white);
  b.Draw("white", 8, 8, [](UiPainter& p) { p.Clear(Color::white); });
  b.Draw("circle", 64, 64, [](UiPainter& p) { p.FillCircle({32, 32}, 31.5f, Color::white); });
  // The knob centres, x = 19 here and 45 when on, mirror each other about the middle, 32.
  b.Draw("toggle_off", 64, 36, [=](UiPainter& p) {
    p.FillRoundedRect({1, 1, 62, 34}, 17, mid);
    p.FillCircle({19, 18}, 13, Color::white);
  });
  b.Draw("toggle_on", 64, 36, [=](UiPainter& p) {
    p.FillRoundedRect({1, 1, 62, 34}, 17, dark);
    p.FillCircle({45, 18}, 13, Color::white);
  });
}

}  // namespace engine
