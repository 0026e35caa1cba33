#pragma once
// What the interface hit test found under a screen point.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class UIWidget;

struct UIHit {
  Ref<GameObject> gameObject;  // the object of the widget hit
  Ref<UIWidget> widget;
  Vector3 point{0, 0, 0};      // where the interface ray met the widget, in world space
  float distance = 0;          // along the ray from the camera
};

}  // namespace engine
