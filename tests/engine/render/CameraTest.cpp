#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

Camera* MakeCamera(const char* name = "Cam") {
  GameObject* go = GameObject::Create(name);
  return go->AddComponent<Camera>();
}

}  // namespace

// An unrotated camera looks along +z with +x to the right and +y up; screen points count
// from the bottom-left corner.
TEST(Camera, LeftHandedViewWithScreenFromBottomLeft) {
  engine::testing::Harness h;  // a 450 x 750 screen
  Camera* cam = MakeCamera();
  Ray center = cam->ScreenPointToRay(Vector2(225, 375));
  ExpectNear(center.direction, {0, 0, 1});
  ExpectNear(center.origin, {0, 0, cam->nearClipPlane});
  Vector3 right = cam->WorldToScreenPoint({1, 0, 5});
  Vector3 up = cam->WorldToScreenPoint({0, 1, 5});
  EXPECT_GT(right.x, 225);
  EXPECT_NEAR(right.y, 375, 1e-3);
  EXPECT_GT(up.y, 375);
  EXPECT_NEAR(right.z, 5, 1e-4);
  Ray corner = cam->ScreenPointToRay(Vector2(0, 0));
  EXPECT_LT(corner.direction.x, 0);
  EXPECT_LT(corner.direction.y, 0);
}

// Screen to world at a depth and back gives the same point, for perspective and orthographic
// cameras in any pose.
TEST(Camera, ScreenAndWorldRoundTrip) {
  engine::testing::Harness h;
  Camera* cam = MakeCamera();
  struct Case {
    bool ortho;
    Vector3 position, euler;
  };
  const Case cases[] = {
      {false, {0, 0, 0}, {0, 0, 0}},
      {false, {1, 2, -3}, {20, -35, 0}},
      {false, {-4, 1, 2}, {-10, 170, 15}},
      {true, {0, 0, -10}, {0, 0, 0}},
      {true, {3, 5, 1}, {45, 30, 0}},
  };
  const Vector3 points[] = {{225, 375, 5}, {0, 0, 1}, {450, 750, 20}, {100, 600, 0.5f}};
  for (const Case& c : cases) {
    cam->orthographic = c.ortho;
    cam->transform()->SetPosition(c.position);
    cam->transform()->SetEulerAngles(c.euler);
    for (const Vector3& p : points) {
      Vector3 world = cam->ScreenToWorldPoint(p);
      ExpectNear(cam->WorldToScreenPoint(world), p, 2e-3f);
      // The point lies on the ray through the same screen point.
      Ray ray = cam->ScreenPointToRay(p);
      Vector3 along = world - ray.origin;
      EXPECT_LT(Magnitude(glm::cross(along, ray.direction)), 1e-3f * std::max(1.0f, Magnitude(along)));
      EXPECT_GE(glm::dot(along, ray.direction), -1e-3f);
    }
  }
}

// The GL matrices put a world point where the screen-point maths says it is.
TEST(Camera, ProjectionMatricesAgreeWithScreenPoints) {
  engine::testing::Harness h;
  Camera* cam = MakeCamera();
  cam->transform()->SetPosition({2, 3, -6});
  cam->transform()->SetEulerAngles({15, 25, 0});
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    Matrix4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
    for (Vector3 w : {Vector3(0, 0, 0), Vector3(3, 1, 4), Vector3(-2, 4, 1)}) {
      Vector4 clip = vp * Vector4(w, 1);
      Vector3 ndc = Vector3(clip) / clip.w;
      Vector3 v = cam->WorldToViewportPoint(w);
      EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-4);
      EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-4);
    }
  }
}

// A camera pitched by +90 degrees looks straight down; orthographic rays run parallel to the
// view direction and start on the near plane.
TEST(Camera, PitchDownAndOrthographicRays) {
  engine::testing::Harness h;
  Camera* cam = MakeCamera();
  cam->transform()->SetEulerAngles({90, 0, 0});
  ExpectNear(cam->ScreenPointToRay(Vector2(225, 375)).direction, {0, -1, 0});

  cam->transform()->SetEulerAngles({0, 0, 0});
  cam->transform()->SetPosition({0, 0, -10});
  cam->orthographic = true;
  cam->orthographicSize = 5;
  Ray top = cam->ScreenPointToRay(Vector2(225, 750));
  ExpectNear(top.direction, {0, 0, 1});
  ExpectNear(top.origin, {0, 5, -10 + cam->nearClipPlane});
  Ray right = cam->ViewportPointToRay({1, 0.5f, 0});
  ExpectNear(right.origin, {5 * 450.0f / 750.0f, 0, -10 + cam->nearClipPlane});
}

// A camera drawing into a render texture measures its screen in that texture's pixels.
TEST(Camera, TargetTextureSetsThePixelSize) {
  engine::testing::Harness h;
  Camera* cam = MakeCamera();
  EXPECT_EQ(cam->pixelWidth(), 450);
  EXPECT_EQ(cam->pixelHeight(), 750);
  cam->targetTexture = std::make_shared<RenderTexture>(128, 64, 24);
  EXPECT_EQ(cam->pixelWidth(), 128);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  cam->rect = Rect{0.5f, 0, 0.5f, 1};
  EXPECT_EQ(cam->pixelWidth(), 64);
  EXPECT_NEAR(cam->ScreenPointToRay(Vector2(96, 32)).direction.x, 0, 1e-5);
}

// Camera::main() is the first enabled camera tagged "MainCamera"; none gives null.
TEST(Camera, MainIsTheFirstEnabledMainCamera) {
  engine::testing::Harness h;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera("Plain");
  Camera* a = MakeCamera("A");
  Camera* b = MakeCamera("B");
  a->gameObject()->tag = "MainCamera";
  b->gameObject()->tag = "MainCamera";
  (void)plain;
  EXPECT_EQ(Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// CopyFrom takes the other camera's settings and pose.
TEST(Camera, CopyFromTakesSettingsAndPose) {
  engine::testing::Harness h;
  Camera* a = MakeCamera("A");
  Camera* b = MakeCamera("B");
  a->fieldOfView = 40;
  a->depth = 3;
  a->cullingMask = 1 << 4;
  a->backgroundColor = Color::red;
  a->transform()->SetPosition({1, 2, 3});
  a->transform()->SetEulerAngles({10, 20, 0});
  b->CopyFrom(*a);
  EXPECT_EQ(b->fieldOfView, 40);
  EXPECT_EQ(b->depth, 3);
  EXPECT_EQ(b->cullingMask, 1 << 4);
  EXPECT_EQ(b->backgroundColor, Color::red);
  ExpectNear(b->transform()->position(), {1, 2, 3});
  ExpectNear(b->transform()->forward(), a->transform()->forward());
}

namespace {
std::vector<std::string>& PostRenders() {
  static std::vector<std::string> calls;
  return calls;
}
struct PostRenderProbe : Behaviour {
  void OnPostRender() override { PostRenders().push_back(name() + (Camera::current() ? "@cam" : "")); }
};
}  // namespace

// Headless, every enabled camera still "renders" in depth order and its object gets
// OnPostRender; a disabled camera does not.
TEST(Camera, PostRenderRunsHeadlessInDepthOrder) {
  engine::testing::Harness h;
  PostRenders().clear();
  SceneRegistry::Register("PostRender", [] {
    for (auto [name, depth] : {std::pair{"Back", 5.0f}, {"Front", -1.0f}, {"Off", 0.0f}}) {
      GameObject* go = GameObject::Create(name);
      auto* c = go->AddComponent<Camera>();
      c->depth = depth;
      go->AddComponent<PostRenderProbe>();
      if (std::string(name) == "Off") c->SetEnabled(false);
    }
  });
  h.Load("PostRender");
  PostRenders().clear();
  h.Step();
  EXPECT_EQ(PostRenders(), (std::vector<std::string>{"Front@cam", "Back@cam"}));
  EXPECT_EQ(Camera::current(), nullptr);
  ASSERT_EQ(Camera::allCameras().size(), 2u);
  EXPECT_EQ(Camera::allCameras()[0]->name(), "Front");
}
