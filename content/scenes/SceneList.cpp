#include "content/scenes/SceneList.h"

#include "content/scenes/RenderDemo.h"
#include "content/ui/HudPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes() {
  using engine::SceneRegistry;
  // The start-up screen; the game's own splash replaces this empty stand-in.
  SceneRegistry::Register("Splash", [] { engine::GameObject::Create("Main Camera"); });
  SceneRegistry::Register("RenderDemo", BuildRenderDemo);
  RegisterHudPreviews();
}

}  // namespace content
