#include "engine/gui/GUIBehaviour.h"

#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"

namespace engine {

// The pass exists as soon as something may draw in it.
GUIBehaviour::GUIBehaviour() {
  if (World* w = World::Current()) w->GetSystem<GuiSystem>();
}

GUIBehaviour::GUIBehaviour(const GUIBehaviour& other) : Behaviour(other) {
  if (World* w = World::Current()) w->GetSystem<GuiSystem>();
}

}  // namespace engine
