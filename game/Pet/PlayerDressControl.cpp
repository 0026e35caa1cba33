/*
 * Dresses a pet model from four saved paths. On enabling, the saved values are read and handed to
 * one Init method each. Hats and glasses are models, swapped as children of an attach point
 * through Wear and Replace; skin and eyes are materials, written into renderer slots through
 * LoadMaterial and SetSlot. The name fields hold the last paths and let a repeated call return
 * early.
 */
#include "Pet/PlayerDressControl.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;

namespace {

// Edits a copy of the material list and hands the whole list back, so the other slots keep their
// materials. A short list grows first: slot 1 on a one-material renderer makes two entries.
void SetSlot(engine::Renderer& renderer, size_t slot, std::shared_ptr<engine::Material> material) {
  std::vector<std::shared_ptr<engine::Material>> list = renderer.sharedMaterials();
  if (list.size() <= slot) list.resize(slot + 1);
  list[slot] = std::move(material);
  renderer.SetSharedMaterials(std::move(list));
}

// The material at the path, or none (a path that names no material leaves the slot empty).
std::shared_ptr<engine::Material> LoadMaterial(const std::string& path) {
  if (!engine::MaterialRegistry::Has(path)) {
    engine::Log::Warning(engine::Cat("[PlayerDressControl] no material at ", path));
    return nullptr;
  }
  return engine::MaterialRegistry::Load(path);
}

}  // namespace

void PlayerDressControl::OnEnable() {
  const std::string hat = Prefs::GetString("PlayerHat", "");
  const std::string glasses = Prefs::GetString("PlayerGlasses", "");
  const std::string eye = Prefs::GetString("PlayerEye", "Eye/Eye_2");
  const std::string skin = Prefs::GetString("PlayerSkin", "Skin/Skin_13");
  InitHat(hat);
  InitGlasses(glasses);
  InitBody(skin);
  InitEye(eye);
}

engine::GameObject* PlayerDressControl::Replace(engine::Transform* point, const std::string& resource,
                                                const char* who) {
  if (point) {
    // Loops over a copy of the child list, because unparenting a child changes the point's own
    // list.
    for (engine::Transform* child : std::vector<engine::Transform*>(point->children())) {
      engine::Object::Destroy(child->gameObject());
      // Out of the point at once, so that the new item is the only child from this frame on.
      child->SetParent(nullptr, false);
    }
  }
  // Tested after the clearing above, so an empty resource serves to take an item off.
  if (resource.empty()) return nullptr;
  if (!engine::PrefabRegistry::Has(resource)) {
    engine::Log::Warning(engine::Cat("[", who, "] no model at ", resource));
    return nullptr;
  }
  if (!point) return nullptr;
  engine::GameObject* item = engine::PrefabRegistry::Instantiate(resource);
  if (!item) return nullptr;
  item->SetActive(true);
  item->transform()->SetParent(point, false);
  item->transform()->SetLocalPosition(engine::Vec3::zero);
  item->transform()->SetLocalScale(engine::Vec3::one);
  item->transform()->SetLocalRotation(engine::kIdentity);
  return item;
}

void PlayerDressControl::Wear(engine::Transform* point, const std::string& path, const std::string& suffix,
                              std::string& last) {
  if (path == last) return;
  // A removed item forgets its path, so that putting it back shows it again.
  last = path;
  // An empty path goes on without the suffix; otherwise Replace would look up the bare suffix as a
  // model instead of just clearing the point.
  Replace(point, path.empty() ? path : path + suffix, "PlayerDressControl");
}

void PlayerDressControl::InitHat(const std::string& path) { Wear(HatPoint.get(), path, AddHat, HatName); }

void PlayerDressControl::InitGlasses(const std::string& path) {
  Wear(GlassesPoint.get(), path, AddGlasses, GlassesName);
}

void PlayerDressControl::InitBody(const std::string& path) {
  // An empty path keeps the present skin, unlike a hat's, which removes it.
  if (!BodyRender || path == SkinName || path.empty()) return;
  SkinName = path;
  SetSlot(*BodyRender, 0, LoadMaterial(path));
}

void PlayerDressControl::InitEye(const std::string& path) {
  if (path == EyeName || path.empty()) return;
  const std::shared_ptr<engine::Material> material = LoadMaterial(path);
  // EyeRender only decides whether the body's slot 1 takes the eyes; the material itself goes to
  // BodyRender.
  if (EyeRender) {
    EyeName = path;
    if (BodyRender) SetSlot(*BodyRender, 1, material);
  }
  for (auto& eye : EyeMeshRender)
    if (eye) SetSlot(*eye, 0, material);
}
