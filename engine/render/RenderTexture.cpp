/*
 * Keeps a render target's size and depth bits, and one process-wide active target held without
 * ownership.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {
namespace {
RenderTexture* g_active = nullptr;
}  // namespace

// Depth bits round down to 24, 16 or 0: 32 gives 24, 20 gives 16, 8 gives 0.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(std::max(width, 1), std::max(height, 1)), depthBits_(depthBits >= 24 ? 24 : depthBits >= 16 ? 16 : 0) {
  wrapMode = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
  // Without this, active() would return a dangling pointer.
  if (g_active == this) g_active = nullptr;
}

void RenderTexture::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  MarkChanged();
}

RenderTexture* RenderTexture::active() { return g_active; }
void RenderTexture::SetActive(RenderTexture* target) { g_active = target; }

}  // namespace engine
