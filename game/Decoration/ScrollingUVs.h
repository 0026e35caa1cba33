#pragma once
// Scrolls a texture (and, with ScrollBump, its bump map) of one of its renderer's materials by
// uvAnimationRate per second, after the frame's updates, while the renderer is enabled.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ScrollingUVs : public engine::Behaviour {
 public:
  int materialIndex = 0;
  engine::Vector2 uvAnimationRate{1, 0};
  std::string textureName = "_MainTex";
  bool ScrollBump = true;
  std::string bumpName = "_BumpMap";
  engine::Vector2 uvOffset{0, 0};

  void LateUpdate() override;
};
