#include "content/ui/PanelArt.h"

#include "content/ui/InterfaceArt.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"

namespace content {
namespace {

using namespace engine;
constexpr float S = InterfaceArt::kPixelsPerUnit;

Vector2 P(float x, float y) { return {x * S, y * S}; }
Rect R(float x, float y, float w, float h) { return {x * S, y * S, w * S, h * S}; }

void Draw(UIAtlasBuilder& b) {
  const int px = static_cast<int>(64 * S);
  // Pictures count y from the top. A white hand with a chocolate outline: the raised index
  // finger, three curled fingers and the thumb on the left.
  b.Draw("finger", px, px, [](UiPainter& p) {
    const Color ink = InterfaceArt::kChocolate, skin = Color::white;
    for (auto [c, grow] : {std::pair{ink, 2.5f}, std::pair{skin, 0.0f}}) {
      p.FillRoundedRect(R(26 - grow, 2 - grow, 12 + 2 * grow, 38 + 2 * grow), (6 + grow) * S, c);
      p.FillRoundedRect(R(16 - grow, 28 - grow, 34 + 2 * grow, 32 + 2 * grow), (10 + grow) * S, c);
      p.FillRoundedRect(R(8 - grow, 30 - grow, 14 + 2 * grow, 22 + 2 * grow), (7 + grow) * S, c);
    }
    for (float x : {38.0f, 44.0f}) p.Line(P(x, 34), P(x, 42), 1.5f * S, Color(0.29f, 0.2f, 0.16f, 0.5f));
    p.FillEllipse(P(32, 10), {3 * S, 4 * S}, Color(1, 0.85f, 0.75f, 0.8f));
  });
}

}  // namespace

void RegisterPanelArt() {
  if (!UIAtlas::IsRegistered(kPanelAtlas)) UIAtlas::Register(kPanelAtlas, Draw, InterfaceArt::kPixelsPerUnit);
}

}  // namespace content
