/*
 * Turns a request such as a move, a fade or a plain value change into a pair of closures and hands
 * them to TweenSystem inside a CodeTween. The first closure reads the start value, the second
 * writes the value that belongs to a factor. Both hold the same shared_ptr, so what the first
 * stores is what the second blends from. Nothing here advances time; the returned handle shares
 * the CodeTween with the system, which is how later settings reach it.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// With `targeted` set, a null target gives an empty handle. With it clear, a null target is
// accepted and the tween simply belongs to no object.
TweenHandle Start(GameObject* target, bool targeted, float duration, std::function<void()> begin,
                  std::function<void(float)> apply) {
  World* w = World::Current();
  if (!w) {
    Log::Warning("[tween] no engine is running; the tween is ignored");
    return {};
  }
  if (targeted && !target) return {};
  auto t = std::make_shared<CodeTween>();
  t->target = target;
  t->targeted = targeted;
  t->duration = duration;
  t->begin = std::move(begin);
  t->apply = std::move(apply);
  // Records the start frame on the tween; TweenSystem passes the current frame to Advance, counted
  // the same way.
  t->createdFrame = Time::frameCount();
  w->GetSystem<TweenSystem>().Add(t);
  return TweenHandle(t);
}

// The start is read inside `begin`, not when the call is made. The blend is from + (to - from) *
// f: from 2 to 10, a factor of 0.25 gives 4, and a factor above 1 passes beyond 10.
template <class Get, class Set>
TweenHandle VectorTween(GameObject* go, Vector3 to, float duration, Get get, Set set) {
  Ref<GameObject> ref(go);
  auto from = std::make_shared<Vector3>(0);
  return Start(
      go, true, duration, [ref, from, get] { if (GameObject* g = ref.get()) *from = get(g->transform()); },
      [ref, from, to, set](float f) {
        if (GameObject* g = ref.get()) set(g->transform(), *from + (to - *from) * f);
      });
}

}  // namespace

TweenHandle Tween::Move(GameObject* go, Vector3 to, float d) {
  return VectorTween(go, to, d, [](Transform* t) { return t->position(); },
                     [](Transform* t, Vector3 v) { t->SetPosition(v); });
}

TweenHandle Tween::MoveLocal(GameObject* go, Vector3 to, float d) {
  return VectorTween(go, to, d, [](Transform* t) { return t->localPosition(); },
                     [](Transform* t, Vector3 v) { t->SetLocalPosition(v); });
}

TweenHandle Tween::Scale(GameObject* go, Vector3 to, float d) {
  return VectorTween(go, to, d, [](Transform* t) { return t->localScale(); },
                     [](Transform* t, Vector3 v) { t->SetLocalScale(v); });
}

// `world` must pick the same space for the read and the write, or the object would jump on its
// first step. The target angles become one quaternion here, so 360 degrees is the same rotation as
// 0 and gives no spin.
static TweenHandle RotateTween(GameObject* go, Vector3 euler, float d, bool world) {
  Ref<GameObject> ref(go);
  auto from = std::make_shared<Quaternion>(1, 0, 0, 0);
  Quaternion to = Euler(euler);
  return Start(
      go, true, d,
      [ref, from, world] {
        if (GameObject* g = ref.get()) *from = world ? g->transform()->rotation() : g->transform()->localRotation();
      },
      [ref, from, to, world](float f) {
        GameObject* g = ref.get();
        if (!g) return;
        // slerp takes the shorter arc; normalizing keeps rounding from leaving a quaternion that
        // is not of unit length.
        Quaternion q = glm::normalize(glm::slerp(*from, to, f));
        if (world) g->transform()->SetRotation(q);
        else g->transform()->SetLocalRotation(q);
      });
}

TweenHandle Tween::Rotate(GameObject* go, Vector3 euler, float d) { return RotateTween(go, euler, d, true); }
TweenHandle Tween::RotateLocal(GameObject* go, Vector3 euler, float d) { return RotateTween(go, euler, d, false); }

TweenHandle Tween::Fade(GameObject* go, float alpha, float d) {
  Ref<GameObject> ref(go);
  auto from = std::make_shared<float>(1);
  return Start(
      go, true, d, [ref, from] { *from = ColorTarget::GetAlpha(ref.get()); },
      [ref, from, alpha](float f) { ColorTarget::SetAlpha(ref.get(), *from + (alpha - *from) * f); });
}

TweenHandle Tween::ColorTo(GameObject* go, Color to, float d) {
  Ref<GameObject> ref(go);
  auto from = std::make_shared<Color>();
  return Start(
      go, true, d, [ref, from] { *from = ColorTarget::GetColor(ref.get()); },
      [ref, from, to](float f) {
        const Color& a = *from;
        ColorTarget::SetColor(ref.get(), Color(a.r + (to.r - a.r) * f, a.g + (to.g - a.g) * f, a.b + (to.b - a.b) * f,
                                               a.a + (to.a - a.a) * f));
      });
}

// The caller gives the start value, so there is no `begin`. A null owner clears `targeted`, which
// also keeps the tween out of Kill and Count by object.
TweenHandle Tween::Value(GameObject* owner, float from, float to, float d, std::function<void(float)> setter) {
  return Start(owner, owner != nullptr, d, nullptr, [from, to, setter](float f) {
    if (setter) setter(from + (to - from) * f);
  });
}

TweenHandle Tween::Value(GameObject* owner, Vector3 from, Vector3 to, float d, std::function<void(Vector3)> setter) {
  return Start(owner, owner != nullptr, d, nullptr, [from, to, setter](float f) {
    if (setter) setter(from + (to - from) * f);
  });
}

// Without a world or an object the answer is 0, the same as for an object with no tweens.
int Tween::Kill(GameObject* go, bool complete) {
  World* w = World::Current();
  return w && go ? w->GetSystem<TweenSystem>().Kill(go, complete) : 0;
}

bool Tween::IsTweening(GameObject* go) { return Count(go) > 0; }

int Tween::Count(GameObject* go) {
  World* w = World::Current();
  return w && go ? w->GetSystem<TweenSystem>().Count(go) : 0;
}

}  // namespace engine
