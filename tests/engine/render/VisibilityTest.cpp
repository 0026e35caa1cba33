#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Watcher : Behaviour {
  int invisible = 0;
  void OnBecameInvisible() override { ++invisible; }
};

// A camera at the origin looking along +z, a cube 5 units ahead with a watcher.
class VisibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Register("Visibility", [] {
      GameObject* cam = GameObject::Create("Camera");
      cam->AddComponent<Camera>();
      GameObject* cube = Primitives::CreateObject(PrimitiveType::Cube, "Cube");
      cube->transform()->SetPosition({0, 0, 5});
      cube->AddComponent<Watcher>();
    });
    h.Load("Visibility");
    h.Step();
    cube = h.Find("Cube");
    renderer = cube->GetComponent<MeshRenderer>();
    watcher = cube->GetComponent<Watcher>();
    camera = h.Find("Camera")->GetComponent<Camera>();
  }
  engine::testing::Harness h;
  GameObject* cube = nullptr;
  MeshRenderer* renderer = nullptr;
  Watcher* watcher = nullptr;
  Camera* camera = nullptr;
};

}  // namespace

// A renderer in an enabled camera's view is visible; leaving the view raises
// OnBecameInvisible once.
TEST_F(VisibilityTest, LeavingTheViewRaisesItOnce) {
  EXPECT_TRUE(renderer->isVisible());
  cube->transform()->SetPosition({0, 0, -5});  // behind the camera
  h.Step();
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_EQ(watcher->invisible, 1);
  h.Step(3);
  EXPECT_EQ(watcher->invisible, 1);
  cube->transform()->SetPosition({0, 0, 5});
  h.Step();
  EXPECT_TRUE(renderer->isVisible());
  cube->transform()->SetPosition({1000, 0, 5});  // far to the side
  h.Step();
  EXPECT_EQ(watcher->invisible, 2);
}

// Switching the renderer off while it is seen raises it too.
TEST_F(VisibilityTest, SwitchingTheRendererOffRaisesIt) {
  renderer->SetEnabled(false);
  h.Step();
  EXPECT_EQ(watcher->invisible, 1);
  EXPECT_FALSE(renderer->isVisible());
}

// Deactivating the object raises nothing, and neither does the later reactivation and move.
TEST_F(VisibilityTest, DeactivatingTheObjectRaisesNothing) {
  cube->SetActive(false);
  h.Step(2);
  EXPECT_EQ(watcher->invisible, 0);
  cube->SetActive(true);
  cube->transform()->SetPosition({0, 0, -5});
  h.Step(2);
  EXPECT_EQ(watcher->invisible, 0);  // it was never seen again before leaving
}

// Switching the only camera off ends the sight; a culling mask without the layer sees nothing.
TEST_F(VisibilityTest, CameraOffOrMaskedOut) {
  camera->SetEnabled(false);
  h.Step();
  EXPECT_EQ(watcher->invisible, 1);
  camera->SetEnabled(true);
  h.Step();
  EXPECT_TRUE(renderer->isVisible());
  cube->layer = 8;
  camera->cullingMask = ~(1 << 8);
  h.Step();
  EXPECT_EQ(watcher->invisible, 2);
}

// Leaving one camera's view while another still sees the renderer raises nothing.
TEST_F(VisibilityTest, AnotherCameraStillSeesIt) {
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<Camera>();
  second->transform()->SetPosition({0, 0, 20});
  second->transform()->SetEulerAngles({0, 180, 0});  // looking back along -z
  h.Step();
  cube->transform()->SetPosition({0, 0, 10});
  camera->transform()->SetEulerAngles({0, 180, 0});  // the first camera now looks away
  h.Step();
  EXPECT_TRUE(renderer->isVisible());
  EXPECT_EQ(watcher->invisible, 0);
}

// A renderer never seen raises nothing when switched off; a disabled camera's render by code
// does not count as being seen.
TEST_F(VisibilityTest, OnlySeenRenderersAndFrameCameras) {
  GameObject* other = Primitives::CreateObject(PrimitiveType::Sphere, "Hidden");
  other->transform()->SetPosition({0, 0, -50});
  auto* w = other->AddComponent<Watcher>();
  h.Step();
  other->GetComponent<MeshRenderer>()->SetEnabled(false);
  h.Step();
  EXPECT_EQ(w->invisible, 0);

  other->GetComponent<MeshRenderer>()->SetEnabled(true);
  GameObject* side = GameObject::Create("Side");
  auto* sideCam = side->AddComponent<Camera>();
  side->transform()->SetPosition({0, 0, -40});
  sideCam->SetEnabled(false);
  sideCam->Render();
  h.Step();
  EXPECT_FALSE(other->GetComponent<MeshRenderer>()->isVisible());
}

// A renderer with nothing to draw is never seen, even right in front of the camera.
TEST_F(VisibilityTest, NothingToDrawIsNeverSeen) {
  GameObject* empty = GameObject::Create("Empty");
  empty->transform()->SetPosition({0, 0, 3});
  auto* sprite = empty->AddComponent<SpriteRenderer>();
  h.Step();
  EXPECT_FALSE(sprite->isVisible());
  EXPECT_TRUE(renderer->isVisible());
}
