/*
 * Copies the screen into a texture at once, or passes a file request to the render system, which
 * holds the queue.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  World* w = World::Current();
  ScreenSize s = w ? w->platform().Screen() : ScreenSize{};
  auto t = std::make_shared<Texture2D>(s.width, s.height, TextureFormat::RGB24);
  t->name = "Screenshot";
  GlRenderer* g = Available() ? GlRenderer::Active() : nullptr;
  // Reads straight into the texture's own buffer, so the texture must already have the screen's
  // size.
  if (g) g->ReadPixels(nullptr, 0, 0, s.width, s.height, t->rawData().data());
  // The buffer has four bytes per pixel; setting bytes 3, 7, 11 and so on makes the picture opaque
  // whatever alpha was read.
  for (size_t i = 3; i < t->rawData().size(); i += 4) t->rawData()[i] = 255;
  t->Apply();
  return t;
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
  // Without a current world the request is dropped.
  if (World* w = World::Current()) w->GetSystem<RenderSystem>().RequestScreenshot(path);
}

bool ScreenCapture::Available() { return Graphics::Available(); }

}  // namespace engine
