#pragma once
// Lights of the lit shaders: the brightest enabled directional light shines along its object's
// forward; up to four enabled point lights add their colour within their range. Intensity
// scales the colour. A light's colour and enabled flag may change every frame.

#include "engine/core/Behaviour.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
 public:
  Light() = default;
  Light(const Light& other)
      : Behaviour(other), type(other.type), color(other.color), intensity(other.intensity), range(other.range),
        spotAngle(other.spotAngle) {}

  LightType type = LightType::Directional;
  Color color = Color(1.0f, 0.957f, 0.839f);  // warm white
  float intensity = 1;
  float range = 10;       // point and spot lights
  float spotAngle = 30;   // spot lights light like point lights here

  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
