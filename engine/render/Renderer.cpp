/*
 * Holds a renderer's material slots, its registration with the render system and its seen state,
 * and turns the slots into draw items. own_ runs parallel to materials_ and records which slots
 * may be changed without touching other users. The getters for own materials copy a slot on first
 * demand and then mark it, so later calls return the same copy. Awake and OnDestroy bracket the
 * time the render system holds a raw pointer to this object.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// The clone shares the material pointers but owns none, so its first material() call copies.
// registered_ and the visibility flags keep their defaults, so the clone registers itself in its
// own Awake.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingLayerID(other.sortingLayerID),
      sortingOrder(other.sortingOrder),
      materials_(other.materials_),
      own_(other.materials_.size(), false) {}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) return nullptr;
  // Subclasses can reach materials_ directly, so own_ is brought to the same length before it is
  // indexed.
  own_.resize(materials_.size(), false);
  if (!own_[0] && materials_[0]) {
    auto copy = Material::Copy(*materials_[0]);
    copy->name = materials_[0]->name + " (Instance)";
    materials_[0] = copy;
    own_[0] = true;
  }
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  own_.resize(materials_.size(), false);
  materials_[0] = std::move(m);
  own_[0] = true;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  own_.resize(materials_.size(), false);
  materials_[0] = std::move(m);
  own_[0] = false;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  own_.resize(materials_.size(), false);
  for (size_t i = 0; i < materials_.size(); ++i) {
    // Owned slots are kept, as a second copy would drop changes already made; empty slots stay
    // null.
    if (own_[i] || !materials_[i]) continue;
    auto copy = Material::Copy(*materials_[i]);
    copy->name = materials_[i]->name + " (Instance)";
    materials_[i] = copy;
    own_[i] = true;
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  own_.assign(materials_.size(), true);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  own_.assign(materials_.size(), false);
}

void Renderer::Awake() {
  if (registered_) return;
  registered_ = true;
  World::Get().GetSystem<RenderSystem>().AddRenderer(this);
}

void Renderer::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  // Destruction can come when no world is current or it has no render system; then there is no
  // list to leave.
  if (World* w = World::Current())
    if (auto* rs = w->FindSystem<RenderSystem>()) rs->RemoveRenderer(this);
}

// Shifts this test's result into visible_ and clears seen_ for the next one. With visible_ true
// and no MarkSeen() since the last test it returns true once; the following call finds visible_
// false and returns false.
bool Renderer::EndVisibilityTest() {
  bool lost = visible_ && !seen_;
  visible_ = seen_;
  seen_ = false;
  return lost;
}

DrawItem Renderer::Item(const Mesh* mesh, size_t slot) const {
  DrawItem d;
  d.mesh = mesh;
  d.material = materials_[slot].get();
  d.sortingLayer = sortingLayerID;
  d.sortingOrder = sortingOrder;
  return d;
}

void Renderer::CollectSubmeshes(const Mesh* mesh, std::vector<DrawItem>& out) const {
  if (!mesh || mesh->subMeshCount() == 0) return;
  Matrix4 model = transform()->localToWorldMatrix();
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!materials_[i]) continue;
    DrawItem d = Item(mesh, i);
    // With three filled slots and two submeshes, the slots draw submeshes 0, 1 and 1.
    d.submesh = std::min(static_cast<int>(i), mesh->subMeshCount() - 1);
    d.model = model;
    out.push_back(d);
  }
}

}  // namespace engine
