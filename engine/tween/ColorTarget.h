#pragma once
// What a fade or colour tween changes on an object, in this order: its toolkit widget, its
// toolkit panel (alpha only), its interface element graphic, its sprite renderer's or text
// mesh's colour, its renderer's own material's "_Color". Objects with none of them are left
// alone.

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class ColorTarget {
 public:
  static bool Has(GameObject* go);
  static float GetAlpha(GameObject* go);
  static void SetAlpha(GameObject* go, float alpha);
  static Color GetColor(GameObject* go);
  static void SetColor(GameObject* go, Color c);
};

}  // namespace engine
