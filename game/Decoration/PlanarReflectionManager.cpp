/*
 * Draws a mirrored view of the scene onto a floor material. Start makes a second camera and its
 * render target; after the main camera has rendered, OnPostRender places that camera on the other
 * side of the plane, renders it, and draws the floor with the result. Placing, rendering and
 * drawing must keep that order, as each step uses the one before.
 */
#include "Decoration/PlanarReflectionManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

using engine::Vector2;
using engine::Vector3;

void PlanarReflectionManager::Start() {
  engine::GameObject* go = engine::GameObject::Create("ReflectionCamera");
  auto* camera = go->AddComponent<engine::Camera>();
  // Disabled so that it does not render on its own; OnPostRender calls Render by hand.
  camera->SetEnabled(false);
  m_ReflectionCamera = camera;
  m_MainCamera = GetComponent<engine::Camera>();
  if (!m_MainCamera) m_MainCamera = engine::Camera::main();
  // At a scale of 0.5, a 1920 by 1080 screen gives 960 by 540. The minimum of 1 keeps a tiny scale
  // from producing an empty texture.
  const int w = std::max(1, static_cast<int>(static_cast<float>(engine::Screen::width()) * m_TargetScale));
  const int h = std::max(1, static_cast<int>(static_cast<float>(engine::Screen::height()) * m_TargetScale));
  m_RenderTarget = std::make_shared<engine::RenderTexture>(w, h, 24);
}

void PlanarReflectionManager::Update() { engine::Shader::SetGlobalFloat("_reflectionFactor", m_ReflectionFactor); }

// Reads its references without null checks; OnPostRender has tested them.
void PlanarReflectionManager::PlaceReflectionCamera() {
  engine::Camera* main = m_MainCamera.get();
  engine::Camera* mirror = m_ReflectionCamera.get();
  engine::GameObject* plane = m_ReflectionPlane.get();
  engine::Transform* p = plane->transform();
  mirror->CopyFrom(*main);
  // Mirrors in the plane's local space, where y is the distance from the plane: an eye at local y
  // 3 goes to -3.
  auto flip = [](Vector3 v) { return Vector3(v.x, -v.y, v.z); };
  engine::Transform* eye = main->transform();
  const Vector3 position = p->TransformPoint(flip(p->InverseTransformPoint(eye->position())));
  const Vector3 forward = p->TransformDirection(flip(p->InverseTransformDirection(eye->forward())));
  const Vector3 up = p->TransformDirection(flip(p->InverseTransformDirection(eye->up())));
  mirror->transform()->SetPosition(position);
  mirror->transform()->LookAt(position + forward, up);
  // Set after CopyFrom, so the main camera's own settings do not replace these.
  mirror->targetTexture = m_RenderTarget;
  mirror->clearFlags = engine::CameraClearFlags::SolidColor;
  mirror->backgroundColor = engine::Color(0, 0, 0, 0);
  // Removes the hidden layers from the main mask: 0b111 without 0b010 leaves 0b101.
  mirror->cullingMask = main->cullingMask & ~m_HiddenLayers;
}

void PlanarReflectionManager::OnPostRender() {
  if (!m_ReflectionCamera || !m_MainCamera || !m_ReflectionPlane || !m_FloorMaterial || !m_RenderTarget) return;
  // Only the main camera's own rendering is mirrored.
  if (engine::Camera::current() != m_MainCamera.get()) return;
  PlaceReflectionCamera();
  m_ReflectionCamera->Render();
  m_FloorMaterial->SetRenderQueue(2450);
  m_FloorMaterial->SetTexture("_ReflectionTex", m_RenderTarget);
  engine::Graphics::DrawScreenQuad(*m_FloorMaterial, {Vector2(1, 0), Vector2(1, 1), Vector2(0, 1), Vector2(0, 0)});
}
