#pragma once
// A power-up that slows the game clock down for a while: over BeginLength s of real time the
// clock's speed eases from 1 to WantedTimeScale, holds there EffectLength s, then eases back to 1
// over EndLength s. One slow motion at a time for the whole game: a catch while one runs does
// nothing more. The caught power-up stays (hidden) until its slow motion has ended.
//
// The timers run on this component's own real-time clock, advanced once a frame, so the slow
// motion does not slow itself down.

#include "LittleGame/GameBreakout/PowerUpBase.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/ProcessStatic.h"

class ChangeSpeed : public PowerUpBase {
 public:
  // A slow motion runs. Cleared again when the breakout scene starts.
  static inline engine::ProcessStatic<bool> IsEffectAlreadyInProgress{false};

  float WantedTimeScale = 0.5f;
  float EffectLength = 2;
  engine::AnimationCurve BeginCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
  float BeginLength = 0.8f;
  engine::AnimationCurve EndCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float EndLength = 0.4f;
  float deltaTime = 0;
  float previousTime = 0;

  void Awake() override;
  void Update() override;
  void OnPickup() override;

 protected:
  bool KeepsAfterPickup() const override { return slowing_; }

 private:
  engine::Routine SlowMotion();
  // The clock's speed at the curve's value.
  void SetScale(const engine::AnimationCurve& curve, float u);

  bool slowing_ = false;
};
