#include "Pet/PetSkinPart.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void PetSkinPart::Follow() {
  if (!Source || Source->sharedMaterials().empty()) return;
  const auto& skin = Source->sharedMaterials()[0];
  // An empty slot (a skin path that named no material) leaves the parts as they were.
  if (!skin || skin.get() == shown_) return;
  shown_ = skin.get();
  for (engine::Renderer* r : gameObject()->GetComponents<engine::Renderer>()) r->SetSharedMaterial(skin);
}
