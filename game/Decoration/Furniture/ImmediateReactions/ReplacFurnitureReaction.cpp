/*
 * Puts the items of one dress category on the pet and records which one is chosen. SpecificInit
 * loads the saved flags and then dresses the pet from them; after that the browser drives the
 * class, calling ShowCurrentTagObj to preview, SelectCurrentTag to save and ShowSelecttagObj to go
 * back to the choice. How an item is applied depends on its data class, material or model, and on
 * the category. Previews leave the flags alone, which is what lets the choice be restored.
 */
#include "Decoration/Furniture/ImmediateReactions/ReplacFurnitureReaction.h"

#include <memory>

#include "Decoration/Furniture/FurnitureData.h"
#include "Decoration/Furniture/UIFurnitureInfo.h"
#include "Pet/PlayerChangeSet.h"
#include "Pet/PlayerDressControl.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

using engine::Log;

namespace {

// Asks the registry first, so an unknown path ends in a log line and null instead of a load.
std::shared_ptr<engine::Material> LoadMaterial(const std::string& path) {
  if (!engine::MaterialRegistry::Has(path)) {
    Log::Warning(engine::Cat("[ReplacFurnitureReaction] no material at ", path));
    return nullptr;
  }
  return engine::MaterialRegistry::Load(path);
}

void SetOnMesh(engine::GameObject* parent, const std::shared_ptr<engine::Material>& material) {
  if (!parent) return;
  if (auto* mesh = parent->GetComponent<engine::MeshRenderer>()) mesh->SetSharedMaterial(material);
}

}  // namespace

// The bounds are tested before the slot is read, and an empty slot counts as no item, so callers
// need just one null check.
FurnitureData* ReplacFurnitureReaction::Item(int i) const {
  if (i < 0 || i >= static_cast<int>(furnituredatas.size()) || !furnituredatas[static_cast<size_t>(i)]) {
    Log::Warning(engine::Cat("[ReplacFurnitureReaction] no item ", i, " in a category of ", furnituredatas.size()));
    return nullptr;
  }
  return furnituredatas[static_cast<size_t>(i)].get();
}

// In a paired list of 8, items 0 to 3 are offered and 4 to 7 are their partners.
int ReplacFurnitureReaction::OfferedCount() const {
  const int n = static_cast<int>(furnituredatas.size());
  return is_outdoor ? n / 2 : n;
}

void ReplacFurnitureReaction::SpecificInit() {
  uifurnitureinfo = UIFurnitureInfo::instance.get();
  for (const auto& item : furnituredatas) {
    if (!item) continue;
    // SetFurnitreState later picks the dress key by this type, so it has to match the category
    // that holds the item.
    item->type = currentFurnitureType;
    item->SpecificInit();
  }
  // Must follow the loop, which fills the choice flags this reads.
  ShowSelecttagObj();
}

void ReplacFurnitureReaction::ImmediateReaction() {
  if (UIFurnitureInfo* info = uifurnitureinfo.get()) info->ShowFurnitureInfo(this);
}

// Goes by the cached flags, not the store. If nothing is chosen, nothing is applied.
void ReplacFurnitureReaction::ShowSelecttagObj() {
  for (size_t i = 0; i < furnituredatas.size(); ++i)
    if (furnituredatas[i] && furnituredatas[i]->furniture_is_slelect) ShowCurrentTagObj(static_cast<int>(i));
}

void ReplacFurnitureReaction::ShowCurrentTagObj(int i) {
  FurnitureData* item = Item(i);
  if (!item) return;
  engine::GameObject* parent0 = replacefurnitureparent.empty() ? nullptr : replacefurnitureparent[0].get();
  engine::GameObject* parent1 = replacefurnitureparent.size() > 1 ? replacefurnitureparent[1].get() : nullptr;
  // Logged without returning, because a skin is applied through the spawner and needs no attach
  // point.
  if (!parent0) {
    Log::Info(engine::Cat("[ReplacFurnitureReaction] ", item->furniture_name, " has no attach point here"));
  }

  if (is_outdoor) {
    if (auto* material = dynamic_cast<FurnitureMetialData*>(item)) {
      SetOnMesh(parent0, LoadMaterial(material->furniture_material));
      // Previewing item 1 puts item 1 on the first parent and item 5 on the second; past the end
      // of the list the second parent keeps its material.
      const int pair = i + 4;
      if (pair < static_cast<int>(furnituredatas.size())) {
        if (auto* second = dynamic_cast<FurnitureMetialData*>(furnituredatas[static_cast<size_t>(pair)].get()))
          SetOnMesh(parent1, LoadMaterial(second->furniture_material));
      }
    }
    return;
  }

  if (auto* material = dynamic_cast<FurnitureMetialData*>(item)) {
    switch (currentFurnitureType) {
      case FurnitureType::Eye: {
        if (!parent0) break;
        const std::shared_ptr<engine::Material> loaded = LoadMaterial(material->furniture_material);
        if (auto* skinned = parent0->GetComponent<engine::SkinnedMeshRenderer>()) {
          std::vector<std::shared_ptr<engine::Material>> list = skinned->sharedMaterials();
          if (list.empty()) list.resize(1);
          // On a skinned body the eye is material slot 1, or slot 0 when there is a single slot.
          // The list is a copy, so it has to be set back as a whole for the change to show.
          list[list.size() > 1 ? 1 : 0] = loaded;
          skinned->SetSharedMaterials(std::move(list));
        } else {
          // Without a skinned renderer the eyes are separate meshes that share the material; a
          // missing second eye is skipped.
          SetOnMesh(parent0, loaded);
          SetOnMesh(parent1, loaded);
        }
        break;
      }
      case FurnitureType::Skin:
        if (PlayerChangeSet* spawner = engine::Object::FindObjectOfType<PlayerChangeSet>()) {
          spawner->ChangePlayerDogDresss(material->furniture_name, material->furniture_material,
                                         material->furniture_is_mark);
        } else {
          Log::Warning("[ReplacFurnitureReaction] the scene has no pet spawner for a skin");
        }
        break;
      default: break;
    }
  }

  if (auto* model = dynamic_cast<FurnitureGameObjectData*>(item)) {
    std::string path = model->furniture_gameobj;
    // The breed ending is added to a real template only. An empty path means no model, and adding
    // the ending would turn it into a path.
    if (!path.empty()) {
      if (currentFurnitureType == FurnitureType::Hat && !AddHat.empty()) path += AddHat;
      if (currentFurnitureType == FurnitureType::Glasses && !AddGlasses.empty()) path += AddGlasses;
    }
    if (parent0) PlayerDressControl::Replace(parent0->transform(), path, "ReplacFurnitureReaction");
  }
}

void ReplacFurnitureReaction::SelectCurrentTag(int i) {
  // Checked before the loop, since an index out of range would match no item and clear the choice
  // of the whole category.
  if (!Item(i)) return;
  for (size_t k = 0; k < furnituredatas.size(); ++k) {
    FurnitureData* item = furnituredatas[k].get();
    if (!item) continue;
    if (static_cast<int>(k) == i) {
      // Path gives the model or the material by the item's class. A model is saved without its
      // breed ending, so the choice is not tied to one breed.
      item->SetFurnitreState(item->Path());
      item->SetFurnitreIsSelect(true);
    } else {
      item->SetFurnitreIsSelect(false);
    }
  }
}
