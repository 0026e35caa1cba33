/*
 * Draws a sprite as a quad that each renderer builds for itself. Collect() first lets Rebuild()
 * bring the quad up to date, then emits one item with the transform, colour and texture. The
 * built* fields remember what the quad was made from, so an unchanged sprite costs only a
 * comparison.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ProcessStatic.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Slot 0 is set as shared, so material() copies it before a change can reach other sprites.
SpriteRenderer::SpriteRenderer() : quad_(std::make_shared<Mesh>("Sprite")) { SetSharedMaterial(DefaultMaterial()); }

// The clone needs its own quad, because Rebuild() writes into it and a flip would otherwise show
// on both objects.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other),
      sprite(other.sprite),
      color(other.color),
      flipX(other.flipX),
      flipY(other.flipY),
      quad_(std::make_shared<Mesh>("Sprite")) {}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
  static ProcessStatic<std::shared_ptr<Material>> material;
  if (!material.get()) {
    material = Material::Create("Sprites/Default");
    material.get()->name = "Sprites-Default";
  }
  return material.get();
}

void SpriteRenderer::Rebuild() {
  const Sprite* s = sprite.get();
  if (s == builtSprite_ && s && s->rect == builtRect_ && s->pivot == builtPivot_ && flipX == builtFlipX_ &&
      flipY == builtFlipY_)
    return;
  builtSprite_ = s;
  builtFlipX_ = flipX;
  builtFlipY_ = flipY;
  if (!s) {
    quad_->Clear();
    return;
  }
  builtRect_ = s->rect;
  builtPivot_ = s->pivot;
  Vector2 size = s->size();
  // The pivot lands on the local origin: a 100 x 50 pixel sprite at 100 pixels per unit with a
  // centred pivot spans -0.5 to 0.5 and -0.25 to 0.25.
  float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
  float x1 = x0 + size.x, y1 = y0 + size.y;
  Vector4 uv = s->uvRect();
  // Flipping swaps texture coordinates and leaves the corners in place, so winding and bounds()
  // are unaffected.
  float u0 = flipX ? uv.z : uv.x, u1 = flipX ? uv.x : uv.z;
  float v0 = flipY ? uv.w : uv.y, v1 = flipY ? uv.y : uv.w;
  quad_->Clear();
  quad_->SetVertices({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
  quad_->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  quad_->SetUV({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
  quad_->SetTriangles({0, 2, 1, 0, 3, 2});
}

// Computed from the sprite, not the quad, since the quad is built only in Collect(), which doesn't
// run headless while the visibility test does.
Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Bounds(transform()->position(), Vector3(0));
  Vector2 size = sprite->size();
  Vector3 lo(-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, 0);
  Bounds local;
  local.SetMinMax(lo, lo + Vector3(size.x, size.y, 0));
  return local.Transformed(transform()->localToWorldMatrix());
}

void SpriteRenderer::Collect(const RenderView&, std::vector<DrawItem>& out) {
  Rebuild();
  if (!sprite || materials_.empty() || !materials_[0]) return;
  DrawItem d = Item(quad_.get());
  d.model = transform()->localToWorldMatrix();
  d.tint = color;
  d.texture = sprite->texture.get();
  out.push_back(d);
}

}  // namespace engine
