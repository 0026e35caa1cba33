#pragma once
// A view of the world. The camera looks along its object's +z with +y up (left-handed world);
// screen points are pixels from the bottom-left corner of the screen (or of the target texture),
// with z the distance in world units along the camera's forward; viewport points run 0..1.
//
// Cameras render by ascending depth (then creation order) into the screen or their
// targetTexture, clearing as clearFlags say; a renderer is drawn when its object's layer is in
// cullingMask. After a camera renders, every behaviour on its object gets OnPostRender (headless
// too, where nothing is drawn). Camera::main() is the first enabled camera tagged "MainCamera".

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderView.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  Camera() = default;
  Camera(const Camera& other);

  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  int cullingMask = -1;  // every layer
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color(0.192f, 0.302f, 0.475f, 0);
  Rect rect{0, 0, 1, 1};  // the part of the target drawn into, in viewport units
  std::shared_ptr<RenderTexture> targetTexture;

  // The size of what it draws into: the target texture's, else the screen's.
  int targetWidth() const;
  int targetHeight() const;
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  // The GL matrices: world to eye (looking down -z) and eye to clip space.
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // A ray from the near plane through the point (z is ignored).
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0)); }
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // Takes every setting and the pose of another camera.
  void CopyFrom(const Camera& other);
  // Renders this camera now, enabled or not (as the cameras of a frame do, without the visibility
  // test counting it).
  void Render();

  RenderView MakeView() const;

  static Camera* main();
  // The camera rendering right now (inside OnPostRender), or null.
  static Camera* current();
  // Enabled cameras on active objects, in the order they render.
  static std::vector<Camera*> allCameras();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
