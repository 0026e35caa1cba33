#pragma once
// A reaction whose effect follows `delay` seconds after React, on a routine of the host component
// (so it ends with the host).

#include <string>

#include "Decoration/Furniture/Abstracts/Reaction.h"
#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

class DelayedReaction : public Reaction {
 public:
  float delay = 0;

  // Makes the wait, then the kind's own preparation.
  void Init() {
    wait = delay;
    SpecificInit();
  }
  void React(engine::Behaviour* host) {
    if (host) host->StartRoutine("ReactCoroutine", ReactCoroutine());
  }

 protected:
  float wait = 0;

 private:
  engine::Routine ReactCoroutine() {
    co_await engine::WaitForSeconds{wait};
    ImmediateReaction();
  }
};
