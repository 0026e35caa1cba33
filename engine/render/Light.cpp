/*
 * Keeps the render system's list of lights in step with their lives: Awake adds a light once,
 * OnDestroy takes it out.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::Awake() {
  if (registered_) return;
  registered_ = true;
  World::Get().GetSystem<RenderSystem>().AddLight(this);
}

void Light::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  if (World* w = World::Current())
    if (auto* rs = w->FindSystem<RenderSystem>()) rs->RemoveLight(this);
}

}  // namespace engine
