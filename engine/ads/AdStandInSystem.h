#pragma once
// Holds the running world's two advertising stand-ins and runs their clocks once a frame,
// after Update. Made on first use of either service.

#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/World.h"

namespace engine {

class AdStandInSystem : public System {
 public:
  StandInAdService& first() { return first_; }
  StandInVideoAdService& second() { return second_; }
  void AfterUpdate() override {
    first_.Tick();
    second_.Tick();
  }

 private:
  StandInAdService first_;
  StandInVideoAdService second_;
};

}  // namespace engine
