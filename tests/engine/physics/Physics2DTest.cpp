#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Register("Physics2DTest", [] {});
    h.Load("Physics2DTest");
  }
  BoxCollider2D* MakeCard(const std::string& name, const Vector3& at, const Vector2& size) {
    GameObject* card = GameObject::Create(name);
    card->tag = "Card";
    card->transform()->SetPosition(at);
    auto* box = card->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  engine::testing::Harness h;
};

}  // namespace

// The point test finds the card under a world point, through its turn and scale.
TEST_F(Physics2DTest, PointTestFindsTheColliderAtAWorldPoint) {
  BoxCollider2D* a = MakeCard("A", {0, 0, 0}, {2, 1});
  BoxCollider2D* b = MakeCard("B", {5, 0, 0}, {1, 1});
  b->transform()->SetEulerAngles({0, 0, 45});
  b->transform()->SetLocalScale({2, 2, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), a);
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.6f}), nullptr);
  // B is a 2 x 2 square turned 45 degrees: its corner reaches x = 5 + sqrt(2).
  EXPECT_EQ(Physics2D::OverlapPoint({6.3f, 0}), b);
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0.9f}), nullptr);
  a->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), nullptr);
}

// A ray from a camera through the pointer finds the nearest 2D collider it crosses in its plane;
// a card turned about y keeps its full size, as 2D colliders see only x and y.
TEST_F(Physics2DTest, CameraRayFindsTheNearestCard) {
  MakeCard("Back", {0, 0, 1}, {4, 4});
  BoxCollider2D* front = MakeCard("Front", {0, 0, 0}, {1, 1});
  front->transform()->SetEulerAngles({0, 90, 0});
  const Vector3 camera(0, 0, -10);
  RaycastHit2D hit = Physics2D::GetRayIntersection(Ray(camera, Vector3(0.3f, 0.3f, 0) - camera));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), front);
  EXPECT_TRUE(hit.gameObject()->CompareTag("Card"));
  EXPECT_NEAR(hit.point.x, 0.3f, 1e-4f);
  hit = Physics2D::GetRayIntersection(Ray(camera, Vector3(1.5f, 0, 0) - camera));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "Back");
  EXPECT_FALSE(Physics2D::GetRayIntersection(Ray(camera, Vector3(3, 0, 0) - camera)));
  EXPECT_FALSE(Physics2D::GetRayIntersection(Ray(camera, {0, 0, -1}))) << "the cards are behind the ray";
}

// A 2D ray in the plane meets boxes and circles at their edges; a zero direction tests a point.
TEST_F(Physics2DTest, PlaneRaysMeetBoxesAndCircles) {
  MakeCard("Box", {5, 0, 0}, {2, 2});
  GameObject* coin = GameObject::Create("Coin");
  coin->transform()->SetPosition({0, 5, 0});
  coin->AddComponent<CircleCollider2D>()->radius = 1;
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "Box");
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  hit = Physics2D::Raycast({0, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "Coin");
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 3.5f));
  EXPECT_TRUE(Physics2D::Raycast({5.5f, 0.5f}, {0, 0}));
  EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}));
}
