/*
 * Runs the render system's visibility test, if the world has one.
 */
#include "engine/render/VisibilityPass.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void VisibilityPass::Render() {
  if (auto* rs = World::Get().FindSystem<RenderSystem>()) rs->TestVisibility();
}

}  // namespace engine
