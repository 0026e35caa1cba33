#pragma once
// A sound hotspot on a room object: a tap plays clip_click, a finger moving over it clip_touch.
// It asks nothing of the interface: the dispatcher has already left interface touches alone.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class TouchSpot : public engine::Behaviour {
 public:
  std::vector<std::string> ani_click;  // kept with the object; nothing plays them
  std::vector<std::string> ani_touch;
  std::shared_ptr<engine::AudioClip> clip_click;
  std::shared_ptr<engine::AudioClip> clip_touch;
  static inline bool s_inited = false;  // nothing reads it

  void Click();
  void Touch();
};
