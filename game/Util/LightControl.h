#pragma once
// The bedroom lamp: a tap puts the pet to sleep, or wakes it into its close-up.

#include "engine/core/Behaviour.h"

class LightControl : public engine::Behaviour {
 public:
  void Click();
  void Touch() {}
};
