/*
 * Static entry points that forward drawing to the current world's RenderSystem or straight to the
 * active GlRenderer. DrawMesh only queues, while the screen calls and the pixel read go to the
 * renderer at once.
 */
#include "engine/render/Graphics.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
// Null without a world, on a headless platform or with no active renderer. A non-null result
// therefore also means World::Get() has a world to return.
GlRenderer* Gl() {
  World* w = World::Current();
  if (!w || w->platform().Headless()) return nullptr;
  return GlRenderer::Active();
}
}  // namespace

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix, std::shared_ptr<Material> material, int layer,
                        Camera* camera, int submesh) {
  World* w = World::Current();
  if (!w) return;
  w->GetSystem<RenderSystem>().QueueMesh(std::move(mesh), matrix, std::move(material), layer, camera, submesh);
}

// With no RenderSystem or no current view, the null view makes the quad cover the screen.
void Graphics::DrawScreenQuad(const Material& material, const std::array<Vector2, 4>& uv) {
  GlRenderer* g = Gl();
  if (!g) return;
  auto* rs = World::Get().FindSystem<RenderSystem>();
  g->DrawScreenQuad(material, uv, rs ? rs->currentView() : nullptr);
}

void Graphics::DrawScreen(const ScreenBatch& batch) {
  GlRenderer* g = Gl();
  if (!g) return;
  ScreenSize s = World::Get().platform().Screen();
  g->DrawScreen(batch, s.width, s.height);
}

// On false for want of a renderer, rgba is left untouched.
bool Graphics::ReadTargetPixels(int x, int y, int width, int height, uint8_t* rgba) {
  GlRenderer* g = Gl();
  if (!g) return false;
  return g->ReadPixels(RenderTexture::active(), x, y, width, height, rgba);
}

bool Graphics::Available() { return Gl() != nullptr; }

}  // namespace engine
