/*
 * Finds an object's child by tag, the first match winning; an empty tag, a null parent or no match
 * gives null.
 */
#include "LittleGame/GameDrawLine/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::GameObject* SceneObjectUtil::FindChildByTag(engine::GameObject* theParent, std::string_view childTag) {
  if (childTag.empty() || !theParent) return nullptr;
  for (engine::Transform* child : theParent->transform()->children())
    if (child->gameObject()->CompareTag(childTag)) return child->gameObject();
  return nullptr;
}
