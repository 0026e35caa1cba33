#pragma once
// The item buttons of one food shop page, in item order. It has no behaviour of its own: the
// shop reads it to mark the locked items.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class FoodPanel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> _buttton;
};
