/*
 * Bends the global clock speed through three timed phases in one routine. Update measures real
 * time between frames, and SlowMotion adds that step to each phase's timer. The static flag admits
 * one routine at a time, while slowing_ marks the instance that owns it.
 */
#include "LittleGame/GameBreakout/ChangeSpeed.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

void ChangeSpeed::Awake() { previousTime = static_cast<float>(Time::realtimeSinceStartup()); }

void ChangeSpeed::Update() {
  PowerUpBase::Update();
  const float now = static_cast<float>(Time::realtimeSinceStartup());
  deltaTime = now - previousTime;
  previousTime = now;
}

void ChangeSpeed::OnPickup() {
  if (IsEffectAlreadyInProgress) return;
  slowing_ = true;
  StartRoutine("SlowMotion", SlowMotion());
}

void ChangeSpeed::SetScale(const AnimationCurve& curve, float u) {
  const float w = WantedTimeScale;
  // With w at 0.5, a curve value of 1 gives full speed, 0.5 gives 0.75 and 0 gives 0.5; the clamp
  // keeps an overshooting curve within that range.
  Time::SetTimeScale(w + (1 - w) * std::clamp(curve.Evaluate(u), 0.0f, 1.0f));
}

Routine ChangeSpeed::SlowMotion() {
  IsEffectAlreadyInProgress = true;
  for (float t = 0; t < BeginLength;) {
    t += deltaTime;
    SetScale(BeginCurve, t / BeginLength);
    co_await NextFrame{};
  }
  for (float t = 0; t < EffectLength;) {
    t += deltaTime;
    co_await NextFrame{};
  }
  for (float t = 0; t < EndLength;) {
    t += deltaTime;
    SetScale(EndCurve, t / EndLength);
    co_await NextFrame{};
  }
  IsEffectAlreadyInProgress = false;
  slowing_ = false;
  // KeepsAfterPickup held the object back for this routine, so the routine has to remove it.
  Object::Destroy(gameObject());
}
