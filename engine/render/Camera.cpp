/*
 * Turns a camera's settings and its object's pose into matrices, rays and conversions between
 * world, viewport and screen points. The conversions rest on pixelRect() and aspect(), which are
 * worked out afresh from the target's size at each call, so a resize needs no notice. MakeView()
 * gathers the same values into the record that the renderer draws from. Awake() and OnDestroy()
 * enter the camera in the world's render system and take it out again.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// The registered_ flag is left out on purpose: the copy is not yet known to the render system and
// must enter itself in Awake(). A new setting has to be added both here and in CopyFrom().
Camera::Camera(const Camera& o)
    : Behaviour(o),
      fieldOfView(o.fieldOfView),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      depth(o.depth),
      cullingMask(o.cullingMask),
      clearFlags(o.clearFlags),
      backgroundColor(o.backgroundColor),
      rect(o.rect),
      targetTexture(o.targetTexture) {}

int Camera::targetWidth() const {
  if (targetTexture) return targetTexture->width();
  World* w = World::Current();
  return w ? w->platform().Screen().width : ScreenSize{}.width;
}

int Camera::targetHeight() const {
  if (targetTexture) return targetTexture->height();
  World* w = World::Current();
  return w ? w->platform().Screen().height : ScreenSize{}.height;
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  // The edges are clamped, not the size, so a rect that hangs over is cut: x = -0.25 with width
  // 0.5 leaves 0..0.25.
  float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return Rect{x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  // An empty rect gives 1, which keeps a division by zero out of the projection.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  // The GL eye looks down -z; our cameras look along +z, so z is mirrored.
  Matrix4 pose = TRS(transform()->position(), transform()->rotation(), Vector3(1));
  return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(pose);
}

Matrix4 Camera::projectionMatrix() const {
  float a = aspect();
  // The far plane is pushed past the near one, as equal planes would divide by zero in the matrix.
  float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-3f);
  if (orthographic) return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, n, f);
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, a, n, f);
}

// Works in camera space without the GL matrices. For perspective, halfH is the view's half height
// at distance 1: with 90 degrees it is 1, so a local point at y = 2, z = 4 lands at 0.5 + 0.5 / 2
// = 0.75. The returned z is signed, and negative means behind the camera.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 local = glm::inverse(transform()->rotation()) * (world - transform()->position());
  float a = aspect();
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad / 2);
  float x = local.x, y = local.y;
  if (!orthographic) {
    // A point level with the camera would divide by zero.
    float z = std::fabs(local.z) > 1e-7f ? local.z : 1e-7f;
    x /= z;
    y /= z;
  }
  return Vector3(0.5f + x / (2 * halfH * a), 0.5f + y / (2 * halfH), local.z);
}

// The inverse of WorldToViewportPoint(): with 90 degrees, y = 0.75 at z = 4 gives 0.5 * 1 * 4 = 2
// again. In perspective, z = 0 yields the camera's own position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  float a = aspect();
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad / 2);
  float x = (v.x * 2 - 1) * halfH * a, y = (v.y * 2 - 1) * halfH;
  if (!orthographic) {
    x *= v.z;
    y *= v.z;
  }
  return transform()->position() + transform()->rotation() * Vector3(x, y, v.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  Rect r = pixelRect();
  // An empty rect maps to 0 on that axis.
  return Vector3(r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect r = pixelRect();
  return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  Vector3 nearPoint = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
  if (orthographic) return Ray(nearPoint, transform()->forward());
  // Perspective rays fan out from the camera's position, while orthographic ones all run along
  // forward. The near plane must not be at 0 here, or the direction has no length.
  return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::CopyFrom(const Camera& o) {
  fieldOfView = o.fieldOfView;
  orthographic = o.orthographic;
  orthographicSize = o.orthographicSize;
  nearClipPlane = o.nearClipPlane;
  farClipPlane = o.farClipPlane;
  depth = o.depth;
  cullingMask = o.cullingMask;
  clearFlags = o.clearFlags;
  backgroundColor = o.backgroundColor;
  rect = o.rect;
  targetTexture = o.targetTexture;
  // The pose is written to this camera's own transform; registration stays as it was.
  transform()->SetPositionAndRotation(o.transform()->position(), o.transform()->rotation());
}

RenderView Camera::MakeView() const {
  RenderView v;
  v.camera = this;
  v.position = transform()->position();
  Quaternion q = transform()->rotation();
  v.forward = q * Vec3::forward;
  v.up = q * Vec3::up;
  v.right = q * Vec3::right;
  v.orthographic = orthographic;
  v.view = worldToCameraMatrix();
  v.projection = projectionMatrix();
  v.viewProjection = v.projection * v.view;
  v.pixelRect = pixelRect();
  // A bare pointer: the view does not keep the texture alive, the camera's targetTexture does.
  v.target = targetTexture.get();
  v.targetWidth = targetWidth();
  v.targetHeight = targetHeight();
  return v;
}

void Camera::Render() {
  if (World* w = World::Current()) w->GetSystem<RenderSystem>().RenderCamera(*this, false);
}

Camera* Camera::main() {
  World* w = World::Current();
  // Looks the render system up without requiring it, so the answer is null when there is no world
  // or no such system.
  auto* rs = w ? w->FindSystem<RenderSystem>() : nullptr;
  return rs ? rs->MainCamera() : nullptr;
}

Camera* Camera::current() {
  World* w = World::Current();
  auto* rs = w ? w->FindSystem<RenderSystem>() : nullptr;
  return rs ? rs->CurrentCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  World* w = World::Current();
  auto* rs = w ? w->FindSystem<RenderSystem>() : nullptr;
  return rs ? rs->CamerasInOrder() : std::vector<Camera*>{};
}

void Camera::Awake() {
  // Guards against a second entry in the render system's list.
  if (registered_) return;
  registered_ = true;
  World::Get().GetSystem<RenderSystem>().AddCamera(this);
}

void Camera::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  // During teardown the world or its render system may be gone already, hence both checks.
  if (World* w = World::Current())
    if (auto* rs = w->FindSystem<RenderSystem>()) rs->RemoveCamera(this);
}

}  // namespace engine
