#pragma once
// One entry of the car game's item list: a template and its weight among the others.

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Kelmot::Types {

struct ItemDrop {
  engine::Ref<engine::GameObject> droppedObject;
  int dropChance = 1;
};

}  // namespace Kelmot::Types
