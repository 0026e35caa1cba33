#pragma once
// A wall clock: once a second it reads the device's local time and turns the three hands to it.
// Each hand gets the world rotation (a, -90, -90) with a = 270 - 30 × hour (a 12-hour dial,
// whole hours: the hour hand jumps on the hour), 270 - 6 × minute and 270 - 6 × second. Until
// the first second has passed the hands keep their scene pose.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ClockControl : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> hour_obj;
  engine::Ref<engine::GameObject> miute_obj;
  engine::Ref<engine::GameObject> sceond_obj;
  int hour = 0;
  int minute = 0;
  int second = 0;
  float time_add = 0;
  engine::Vector3 snap_pos{0, 0, 0};

  // Sets every hand from the last reading.
  void ChangeClockNum();
  void ChangeSecondHour();
  void ChangeSecondMinute();
  void ChangeSecondNum();

  void Update() override;

 private:
  void Turn(const engine::Ref<engine::GameObject>& hand, float angle);
};
