/*
 * Keeps a colour with its state look, and runs the draw sequence: Fill refreshes first, then has
 * the subclass emit geometry.
 */
#include "engine/ui/elements/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/elements/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

// Greying goes to luminance first, then to mid grey: pure red at 0.5 becomes 0.3 on each channel,
// then 0.4. The tint multiplies last.
Color Graphic::DrawColor() const {
  Color c = color_;
  if (stateGrey_ > 0) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    c = Color::Lerp(c, Color(l, l, l, c.a), std::min(1.0f, stateGrey_ * 2));
    c = Color::Lerp(c, Color(0.5f, 0.5f, 0.5f, c.a), stateGrey_);
  }
  return Color(c.r * stateTint_.r, c.g * stateTint_.g, c.b * stateTint_.b, c.a * stateTint_.a);
}

void Graphic::Refresh() {
  Rebuild();
  // Cleared after Rebuild, since overrides read these flags to decide what to take over.
  verticesDirty_ = layoutDirty_ = materialDirty_ = false;
}

void Graphic::Fill(UiMesh& mesh, float pixelsPerUnit) {
  Refresh();
  OnFill(mesh, pixelsPerUnit);
}

}  // namespace engine
