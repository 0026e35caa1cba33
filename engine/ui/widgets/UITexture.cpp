/*
 * Draws the visible part of a picture, with texture coordinates cut to match so that a draw region
 * crops and does not squeeze.
 */
#include "engine/ui/widgets/UITexture.h"

namespace engine {

void UITexture::MakePixelPerfect() {
  if (texture_) SetDimensions(static_cast<float>(texture_.width()), static_cast<float>(texture_.height()));
}

void UITexture::OnFill(UiMesh& mesh, float) {
  if (!texture_) return;
  Rect full = localRect(), part = drawingRect();
  auto uv = [&](float fx, float fy) {
    // Local y grows upwards but texture y grows downwards, hence 1 - fy.
    return Vector2(uvRect_.x + uvRect_.width * fx, uvRect_.y + uvRect_.height * (1 - fy));
  };
  float x0 = full.width > 0 ? (part.x - full.x) / full.width : 0;
  float x1 = full.width > 0 ? (part.xMax() - full.x) / full.width : 1;
  float y0 = full.height > 0 ? (part.y - full.y) / full.height : 0;
  float y1 = full.height > 0 ? (part.yMax() - full.y) / full.height : 1;
  mesh.AddRect(texture_, part, uv(x0, y1), uv(x1, y0), DrawColor());
}

}  // namespace engine
