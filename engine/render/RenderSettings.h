#pragma once
// The scene's lighting and sky: the ambient light every lit surface gets, and the sky material
// cameras with CameraClearFlags::Skybox draw behind everything (their background colour when
// none is set). Every scene load sets these back to the defaults before the builder runs.

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Material;

class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(const Color& c);
  static float ambientIntensity();
  static void SetAmbientIntensity(float v);
  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> m);
  static void Reset();

  static constexpr Color kDefaultAmbient{0.36f, 0.40f, 0.48f, 1};  // a cool fill
};

}  // namespace engine
