#pragma once
// The visibility test at the end of the render phase, after the interface and GUI passes.

#include "engine/core/World.h"

namespace engine {

class VisibilityPass : public System {
 public:
  static constexpr int kOrder = 1000;
  int Order() const override { return kOrder; }
  void Render() override;
};

}  // namespace engine
