/*
 * Each Update advances the stored angle even without a material to show it.
 */
#include "Util/SkyManager.h"

#include "engine/render/Material.h"

void SkyManager::Update() {
  const float next = Rotation + RotateSpeed;
  Rotation = next >= 360 ? 0 : next;
  if (SkyMaterial) SkyMaterial->SetFloat("_Rotation", Rotation);
}
