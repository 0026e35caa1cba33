#pragma once
// A picture cut from a texture: the rectangle in texture pixels (from the bottom-left), the pivot
// (0..1 within the rectangle, (0.5, 0.5) the centre) and the pixels per world unit.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class Sprite {
 public:
  // The whole texture when `rect` is empty.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // Size in world units.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // Texture coordinates of the rectangle: (u0, v0, u1, v1).
  Vector4 uvRect() const;
};

}  // namespace engine
