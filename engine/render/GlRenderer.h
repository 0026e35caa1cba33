#pragma once
// The OpenGL 3.3 core / OpenGL ES 3.0 renderer (through libepoxy). The platform makes one after
// creating its context and keeps it while the context lives; Active() is that one. It mirrors
// meshes, textures and render textures on the card, uploading what changed, and draws what the
// render system hands it. Nothing else in the engine makes GL calls.

#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderView.h"
#include "engine/render/SceneLighting.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;
struct ScreenBatch;

class GlRenderer {
 public:
  // Needs the GL context current; check ok().
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  static GlRenderer* Active();
  bool ok() const;
  bool gles() const;

  // The start of a frame: frees what went, clears the screen to black.
  void BeginFrame(int screenWidth, int screenHeight);
  // Binds the view's target and viewport, clears as asked and draws the sky.
  void BeginView(const RenderView& view, CameraClearFlags clear, const Color& background, const Material* sky,
                 const SceneLighting& lighting);
  // Binds the view's target and viewport again (after a nested camera drew elsewhere).
  void BindView(const RenderView& view);
  void Draw(const DrawItem& item, const RenderView& view);
  // A quad over the whole current target (or the screen when `view` is null).
  void DrawScreenQuad(const Material& material, const std::array<Vector2, 4>& uv, const RenderView* view);
  void DrawScreen(const ScreenBatch& batch, int screenWidth, int screenHeight);
  // RGBA rows from the bottom; `source` null reads the screen.
  bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, uint8_t* rgba);

  // GL draw calls since the frame began.
  int drawCalls() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
