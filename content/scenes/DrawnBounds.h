#pragma once
// The box round everything an object and its children draw, in the object's own space: what a
// room gives a piece of furniture to be tapped or walked round.

#include "engine/render/Bounds.h"

namespace engine {
class GameObject;
}

namespace content {

// False when the object draws nothing.
bool DrawnBounds(engine::GameObject* go, engine::Bounds& local);

}  // namespace content
