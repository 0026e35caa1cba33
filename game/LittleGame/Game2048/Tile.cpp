/*
 * Swaps a tile's shared material by a path built from its number, so 8 loads "Materials/8"; the
 * number is stored even without a renderer.
 */
#include "LittleGame/Game2048/Tile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/Renderer.h"

void Tile::setValue(int v) {
  value = v;
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  if (!renderer) return;
  if (auto material = engine::MaterialRegistry::Load("Materials/" + std::to_string(v)))
    renderer->SetSharedMaterial(material);
}
