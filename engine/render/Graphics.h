#pragma once
// Drawing by code, outside the renderers:
// - DrawMesh queues a mesh for this frame's cameras (call it before the render phase).
// - DrawScreenQuad draws at once over the current target (inside OnPostRender: that camera's
//   target, else the screen), with the material's texture and colour; `uv` gives the texture
//   coordinates of the target's corners (0,0), (0,1), (1,1), (1,0).
// - DrawScreen draws textured, coloured triangles at once over the screen, for the interface
//   and the immediate-mode GUI, clipped to a rectangle.
// All of them draw nothing headless.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Texture;

struct ScreenVertex {
  Vector2 position;  // screen pixels
  Vector2 uv;
  Color color;
};

struct ScreenBatch {
  std::vector<ScreenVertex> vertices;
  std::vector<uint32_t> indices;
  const Texture* texture = nullptr;  // white when null
  Rect clip{0, 0, 0, 0};             // empty: the whole screen
  bool topLeftOrigin = true;         // positions and clip measured from the top-left, y down
  bool additive = false;
};

class Graphics {
 public:
  static void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix, std::shared_ptr<Material> material,
                       int layer = 0, Camera* camera = nullptr, int submesh = 0);
  static void DrawScreenQuad(const Material& material, const std::array<Vector2, 4>& uv);
  static void DrawScreen(const ScreenBatch& batch);
  // Reads pixels of the current target (RenderTexture::active(), else the screen), from the
  // bottom-left, RGBA rows from the bottom. False when nothing can be read (headless).
  static bool ReadTargetPixels(int x, int y, int width, int height, uint8_t* rgba);
  // True when this frame draws with GL.
  static bool Available();
};

}  // namespace engine
