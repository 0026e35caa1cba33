#pragma once
// Tweens from code: move, turn, scale, fade and colour an object, or drive a plain value,
// over a duration on game time, with a delay, an easing (Easing::kDefault unless set), loops
// and a completion call (a closure, or a method name sent to the object). Each call starts a
// new tween; several may run on one object. Rotations take the shortest way to the target.
// Kill() stops every tween on an object at once, where it is (or jumps them to their ends with
// their completion calls when asked); a destroyed object's tweens end silently.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class Transform;

class Tween {
 public:
  static TweenHandle Move(GameObject* go, Vector3 worldPosition, float duration);
  static TweenHandle MoveLocal(GameObject* go, Vector3 localPosition, float duration);
  static TweenHandle Rotate(GameObject* go, Vector3 worldEuler, float duration);
  static TweenHandle RotateLocal(GameObject* go, Vector3 localEuler, float duration);
  static TweenHandle Scale(GameObject* go, Vector3 localScale, float duration);
  // The alpha or colour of the object's widget, panel or interface element (see ColorTarget).
  static TweenHandle Fade(GameObject* go, float alpha, float duration);
  static TweenHandle ColorTo(GameObject* go, Color color, float duration);
  // A value handed to `setter` each frame; the tween belongs to `owner` (may be null).
  static TweenHandle Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> setter);
  static TweenHandle Value(GameObject* owner, Vector3 from, Vector3 to, float duration,
                           std::function<void(Vector3)> setter);

  // Stops every tween on the object; returns how many were running.
  static int Kill(GameObject* go, bool complete = false);
  static bool IsTweening(GameObject* go);
  static int Count(GameObject* go);
};

}  // namespace engine
