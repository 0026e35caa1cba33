#pragma once
// Draws a sprite as a flat quad in the object's x-y plane, facing -z, sized by the sprite's
// pixels per unit, tinted by `color`. Sprites are transparent and sort by sortingLayerID,
// then sortingOrder, then distance. The default material is the shared "Sprites/Default".

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& other);

  std::shared_ptr<Sprite> sprite;
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;

  Bounds bounds() const override;
  bool drawsSomething() const override { return sprite != nullptr; }
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;

  // The material every sprite renderer starts with (one per run).
  static std::shared_ptr<Material> DefaultMaterial();

 private:
  void Rebuild();
  std::shared_ptr<Mesh> quad_;
  // What the quad was built from.
  const Sprite* builtSprite_ = nullptr;
  Rect builtRect_;
  Vector2 builtPivot_{0, 0};
  bool builtFlipX_ = false, builtFlipY_ = false;
};

}  // namespace engine
