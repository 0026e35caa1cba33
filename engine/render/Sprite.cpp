/*
 * Builds sprites with usable defaults and converts their pixel rectangle to texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  if (texture && (rect.width <= 0 || rect.height <= 0))
    rect = Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // The name and size must be read before the next line moves the texture pointer away.
  if (texture) s->name = texture->name;
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // Keeps size() from dividing by zero.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

Vector4 Sprite::uvRect() const {
  if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // Rect (32, 0, 32, 64) in a 128 x 64 texture gives (0.25, 0, 0.5, 1).
  return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
}

}  // namespace engine
