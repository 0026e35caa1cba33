#pragma once
// The base of everything drawn: material slots, the enabled flag (Behaviour's), sorting, and the
// visibility that OnBecameInvisible comes from.
//
// Materials: material() gives this renderer's own copy of slot 0, made at the first call, so a
// change touches this renderer only; sharedMaterial() is the one shared with every other user
// of it. SetMaterial() puts a material in as this renderer's own (no further copy is made).
// A clone of the object shares its original's materials until it asks for its own.
//
// Visibility (tested after the cameras render, headless too): a renderer is seen when it is
// enabled on an active object with something to draw, its layer is in an enabled camera's culling mask and its bounds
// meet that camera's view. When a renderer that was seen is no longer seen, or is switched off
// while seen, every behaviour on its object gets OnBecameInvisible. Deactivating the object
// raises nothing.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderView.h"

namespace engine {

class Material;
class Mesh;

class Renderer : public Behaviour {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);
  ~Renderer() override = default;

  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> m);
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // Own copies of every slot (made where a slot is still shared).
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> list);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);

  // Transparent draws sort by layer, then order, then distance (far first).
  int sortingLayerID = 0;
  int sortingOrder = 0;

  // Seen by some enabled camera at the last visibility test.
  bool isVisible() const { return visible_; }
  // The world-space box the visibility test uses.
  virtual Bounds bounds() const = 0;
  // False while there is nothing to draw (no mesh, no sprite, no text): such a renderer is
  // never seen.
  virtual bool drawsSomething() const { return true; }
  // What the renderer draws in this view (only called where a GL renderer draws).
  virtual void Collect(const RenderView& view, std::vector<DrawItem>& out) = 0;

  void Awake() override;
  void OnDestroy() override;

  // ---- used by the render system ----
  void MarkSeen() { seen_ = true; }
  // Ends a visibility test: true when the renderer has just stopped being visible.
  bool EndVisibilityTest();

 protected:
  // A draw of `mesh` with material slot `slot` and this renderer's sorting; the caller adds the
  // model matrix, tint and texture where they apply. The slot must hold a material.
  DrawItem Item(const Mesh* mesh, size_t slot = 0) const;
  // A draw per filled material slot, slot i drawing submesh i (the last submesh takes any
  // slots beyond it), placed by this object's transform. Nothing for a mesh without submeshes.
  void CollectSubmeshes(const Mesh* mesh, std::vector<DrawItem>& out) const;

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> own_;  // slot i holds this renderer's own copy

 private:
  bool visible_ = false;
  bool seen_ = false;
  bool registered_ = false;
};

}  // namespace engine
