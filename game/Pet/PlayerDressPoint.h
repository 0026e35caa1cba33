#pragma once
// The attach points of a breed model, which the dressing room binds its reactions to.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class PlayerDressPoint : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> HatCollect;      // the hat's parent
  engine::Ref<engine::GameObject> GlassesCollect;  // the glasses' parent
  engine::Ref<engine::GameObject> SkinCollect;     // the skinned body
  engine::Ref<engine::GameObject> EyeCollect;      // the first eye
  engine::Ref<engine::GameObject> EyeCollect2;     // the second eye
};
