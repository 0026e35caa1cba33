/*
 * Counts frame time up to a second, reads the wall clock and turns each hand that is set.
 */
#include "Util/ClockControl.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

void ClockControl::Update() {
  time_add += engine::Time::deltaTime();
  if (time_add < 1) return;
  // The overshoot past 1 s is dropped; this only shifts the next reading, since the time shown is
  // read afresh.
  time_add = 0;
  const engine::LocalDateTime now = engine::WallClock::Now();
  hour = now.hour;
  minute = now.minute;
  second = now.second;
  ChangeClockNum();
}

void ClockControl::ChangeClockNum() {
  ChangeSecondHour();
  ChangeSecondMinute();
  ChangeSecondNum();
}

void ClockControl::ChangeSecondHour() {
  // Hour 15 becomes 3 and gives 180 degrees; hours 0 and 12 give 270 and -90, the same direction.
  Turn(hour_obj, 270.0f - 30.0f * static_cast<float>(hour > 12 ? hour - 12 : hour));
}

void ClockControl::ChangeSecondMinute() { Turn(miute_obj, 270.0f - 6.0f * static_cast<float>(minute)); }

void ClockControl::ChangeSecondNum() { Turn(sceond_obj, 270.0f - 6.0f * static_cast<float>(second)); }

void ClockControl::Turn(const engine::Ref<engine::GameObject>& hand, float angle) {
  snap_pos = {angle, -90, -90};
  if (engine::GameObject* go = hand.get()) go->transform()->SetRotation(engine::Euler(snap_pos));
}
