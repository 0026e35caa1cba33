#pragma once
// One draw call as a renderer hands it in: a submesh with a material and a model matrix.
// The pointers stay valid until the camera's drawing ends.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Mesh;
class Material;
class Texture;

struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  Matrix4 model{1.0f};
  Color tint{1, 1, 1, 1};             // multiplies the material's colour (sprite colours)
  const Texture* texture = nullptr;   // replaces the material's texture (font atlases)
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Set by the render system.
  int queue = 0;
  float depth = 0;
  uint32_t sequence = 0;
};

}  // namespace engine
