#pragma once
// Gives a decoration, at its first frame, a random local rotation and scale within the ranges
// and, when `colorList` is not empty, one of its colours on every renderer below it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Kelmot {

class QVRRandomizeTransform : public engine::Behaviour {
 public:
  engine::Vector2 rotationRangeX{0, 360}, rotationRangeY{0, 360}, rotationRangeZ{0, 360};
  engine::Vector2 scaleRangeX{1, 1.3f}, scaleRangeY{1, 1.3f}, scaleRangeZ{1, 1.3f};
  bool uniformScale = true;  // the y and z ranges are the x range
  std::vector<engine::Color> colorList;

  void Start() override;
};

}  // namespace Kelmot
