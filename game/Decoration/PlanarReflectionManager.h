#pragma once
// The floor's mirror image, on the rendering camera. After that camera has rendered, a camera of
// its own ("ReflectionCamera", disabled, made at the first frame) copies it, stands at its mirror
// image below m_ReflectionPlane (looking at the mirrored forward, with the mirrored up) and
// renders into m_RenderTarget; a screen quad of m_FloorMaterial (queue 2450, "_ReflectionTex" the
// target, mirrored left to right) then lays the picture over the view, as opaque as the global
// "_reflectionFactor", which follows m_ReflectionFactor every frame.
//
// Kept cheap for software renderers: the target is m_TargetScale of the screen in each direction,
// it is cleared to transparent so that only reflected objects show, and the reflection camera
// leaves out m_HiddenLayers (the floor's own surface, which would cover everything from below).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class RenderTexture;
}  // namespace engine

class PlanarReflectionManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> m_ReflectionCamera;
  engine::Ref<engine::Camera> m_MainCamera;
  engine::Ref<engine::GameObject> m_ReflectionPlane;
  std::shared_ptr<engine::Material> m_FloorMaterial;
  std::shared_ptr<engine::RenderTexture> m_RenderTarget;
  float m_ReflectionFactor = 0.5f;
  float m_TargetScale = 0.5f;
  int m_HiddenLayers = 0;

  void Start() override;
  void Update() override;
  void OnPostRender() override;

 private:
  void PlaceReflectionCamera();
};
