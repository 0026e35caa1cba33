/*
 * Adds rate times frame time to an offset kept on the component and writes it to the chosen
 * material slot.
 */
#include "Decoration/ScrollingUVs.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

void ScrollingUVs::LateUpdate() {
  uvOffset = uvOffset + uvAnimationRate * engine::Time::deltaTime();
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  // The offset has already advanced, so a renderer switched back on shows the position it would
  // have reached meanwhile.
  if (!renderer || !renderer->enabled()) return;
  const auto& materials = renderer->materials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) return;
  engine::Material& m = *materials[static_cast<size_t>(materialIndex)];
  m.SetTextureOffset(textureName, uvOffset);
  if (ScrollBump) m.SetTextureOffset(bumpName, uvOffset);
}
