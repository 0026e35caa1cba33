#pragma once
// The shapes a picture is drawn in, shared by the toolkit's sprites and the interface
// elements' images: stretched, sliced (borders kept), and filled (a part cut by an amount).
// Rectangles are local layout units, y up; uv0 is the picture's top-left texture coordinate and
// uv1 its bottom-right.

#include "engine/ui/widgets/UISpriteData.h"
#include "engine/ui/draw/UiMesh.h"

namespace engine {

class SpriteGeometry {
 public:
  // The part `part` of a picture spread over `full`.
  static void Simple(UiMesh& mesh, const UiTexture& tex, const Rect& full, const Rect& part, Vector2 uv0,
                     Vector2 uv1, Color color);
  // Nine cells; borders in layout units, shrunk in proportion when the rectangle is smaller.
  static void Sliced(UiMesh& mesh, const UiTexture& tex, const Rect& r, Vector2 uv0, Vector2 uv1,
                     Vector4 borderUnits, Vector4 borderUv, Color color);
  // From one edge: horizontal from the left (from the right when `fromEnd`), vertical from the
  // bottom (from the top when `fromEnd`).
  static void FilledLinear(UiMesh& mesh, const UiTexture& tex, const Rect& r, Vector2 uv0, Vector2 uv1, Color color,
                           float amount, bool vertical, bool fromEnd);
  // A pie starting at `startDegrees` (90: the top), clockwise or not.
  static void FilledRadial(UiMesh& mesh, const UiTexture& tex, const Rect& r, Vector2 uv0, Vector2 uv1, Color color,
                           float amount, float startDegrees, bool clockwise);
  // Texture coordinate of a local point, for a picture spread over `r`.
  static Vector2 MapUv(Vector2 p, const Rect& r, Vector2 uv0, Vector2 uv1);
  // The sprite's texture rectangle and its borders (left, bottom, right, top) in texture units.
  static void SpriteUv(const UISpriteData& s, const UiImage& tex, Vector2& uv0, Vector2& uv1, Vector4& borderUv);
};

}  // namespace engine
