#pragma once
// A sound hotspot that also stays silent while the pointer is over the interface: a tap plays
// clip_click, a finger moving over it clip_touch.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class TouchResSpot : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> clip_click;
  std::shared_ptr<engine::AudioClip> clip_touch;

  void Click();
  void Touch();
};
