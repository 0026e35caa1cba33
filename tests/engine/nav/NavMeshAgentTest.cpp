#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class NavMeshAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Register("NavAgentTest", [] {});
    h.Load("NavAgentTest");
  }

  // A 20 x 20 floor with its top at y = 0 and a 2 x 1 x 6 block in the middle, baked.
  NavMeshSurface* BuildRoom() {
    GameObject* floor = GameObject::Create("Floor_Wood");
    floor->transform()->SetPosition({0, -0.1f, 0});
    floor->transform()->SetLocalScale({20, 0.2f, 20});
    floor->AddComponent<BoxCollider>();
    GameObject* block = GameObject::Create("Sofa");
    block->transform()->SetPosition({0, 0.5f, 0});
    block->AddComponent<BoxCollider>()->size = {2, 1, 6};
    GameObject* room = GameObject::Create("Room");
    auto* surface = room->AddComponent<NavMeshSurface>();
    surface->walkableObjects.push_back(floor);
    surface->obstacleObjects.push_back(block);
    surface->settings.agentRadius = 0.3f;
    surface->settings.agentHeight = 1.0f;
    EXPECT_TRUE(surface->BuildNavMesh());
    return surface;
  }

  NavMeshAgent* MakePet(const Vector3& at) {
    GameObject* pet = GameObject::Create("Pet");
    pet->transform()->SetPosition(at);
    pet->transform()->SetEulerAngles({0, 180, 0});
    auto* agent = pet->AddComponent<NavMeshAgent>();
    agent->SetSpeed(2);
    agent->SetAcceleration(5);
    return agent;
  }

  static bool InsideBlock(const Vector3& p, float margin) {
    return std::fabs(p.x) < 1 + margin && std::fabs(p.z) < 3 + margin;
  }

  engine::testing::Harness h;
};

}  // namespace

// An agent walks round an obstacle, its remaining distance valid on the frame it was set, and
// stops exactly at the destination projected on the mesh, at mesh height.
TEST_F(NavMeshAgentTest, WalksRoundAnObstacleAndStopsAtTheProjectedDestination) {
  NavMeshSurface* surface = BuildRoom();
  NavMeshAgent* agent = MakePet({-5, 0.1f, 0});
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({5, 0.1f, 0.5f}));
  EXPECT_GT(agent->remainingDistance(), 10.5f) << "known at once, round the block";
  Vector3 projected;
  ASSERT_TRUE(surface->navMeshData()->SamplePosition({5, 0.1f, 0.5f}, 2, projected));
  EXPECT_NEAR(Distance(agent->destination(), projected), 0, 1e-4f);
  Transform* pet = agent->transform();
  bool arrived = h.RunUntil([&] {
    EXPECT_FALSE(InsideBlock(pet->position(), 0.2f)) << pet->position().x << "," << pet->position().z;
    return agent->remainingDistance() <= 0.1f;
  }, 20);
  ASSERT_TRUE(arrived);
  EXPECT_LT(Distance(pet->position(), projected), 0.1f + 1e-4f);
  h.Advance(1.0);
  EXPECT_NEAR(Distance(pet->position(), projected), 0, 1e-4f);
  EXPECT_NEAR(pet->position().y, 0, 0.01f);
  EXPECT_EQ(agent->remainingDistance(), 0);
  EXPECT_EQ(agent->velocity(), Vector3(0));
}

// The agent moves its object in the frame's update, by game time.
TEST_F(NavMeshAgentTest, MovesInTheFramesUpdate) {
  BuildRoom();
  NavMeshAgent* agent = MakePet({-5, 0, 5});
  ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
  const Vector3 start = agent->transform()->position();
  h.Step();
  EXPECT_GT(agent->transform()->position().x, start.x);
  EXPECT_NEAR(Magnitude(agent->velocity()), 5.0f / 60, 1e-3f) << "one frame of acceleration from rest";
}

// Stopping halts the agent at once and keeps the destination; going resumes and arrives.
TEST_F(NavMeshAgentTest, StopHaltsAtOnceAndGoResumes) {
  BuildRoom();
  NavMeshAgent* agent = MakePet({-5, 0, 5});
  ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
  h.Advance(1.0);
  agent->SetIsStopped(true);
  EXPECT_EQ(agent->velocity(), Vector3(0));
  const Vector3 held = agent->transform()->position();
  const Vector3 destination = agent->destination();
  h.Advance(1.0);
  EXPECT_EQ(agent->transform()->position(), held);
  EXPECT_EQ(agent->destination(), destination);
  EXPECT_GT(agent->remainingDistance(), 1);
  agent->SetIsStopped(false);
  ASSERT_TRUE(h.RunUntil([&] { return agent->remainingDistance() == 0; }, 20));
  EXPECT_NEAR(agent->transform()->position().x, 5, 1e-4f);
}

// While moving it turns its object toward its velocity at 120 degrees a second; while stopped
// it leaves the rotation alone.
TEST_F(NavMeshAgentTest, TurnsTowardItsVelocityAndLeavesAStoppedObjectAlone) {
  BuildRoom();
  NavMeshAgent* agent = MakePet({-5, 0, 5});  // facing -z
  EXPECT_EQ(agent->angularSpeed(), 120);
  Transform* pet = agent->transform();
  ASSERT_TRUE(agent->SetDestination({5, 0, 5}));  // to its left (+x)
  h.Advance(0.25);
  float turned = Angle(Euler(0, 180, 0), pet->rotation());
  EXPECT_NEAR(turned, 30, 2) << "120 degrees a second for a quarter second";
  agent->SetIsStopped(true);
  pet->SetRotation(Euler(0, 180, 0));  // a tween turns it to face the camera
  h.Advance(0.5);
  EXPECT_LT(Angle(pet->rotation(), Euler(0, 180, 0)), 1e-3f);
}

// A disabled agent refuses destinations with a warning, stores speed and acceleration, ignores
// stop and go, and reads a remaining distance of 0.
TEST_F(NavMeshAgentTest, DisabledAgentRefusesDestinations) {
  BuildRoom();
  NavMeshAgent* agent = MakePet({-5, 0, 5});
  ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
  agent->SetEnabled(false);
  EXPECT_EQ(agent->remainingDistance(), 0);
  h.Log().Clear();
  EXPECT_FALSE(agent->SetDestination({5, 0, -5}));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "SetDestination"));
  EXPECT_EQ(agent->remainingDistance(), 0);
  agent->SetSpeed(1.5f);
  agent->SetAcceleration(10);
  EXPECT_EQ(agent->speed(), 1.5f);
  EXPECT_EQ(agent->acceleration(), 10);
  agent->SetIsStopped(true);
  EXPECT_FALSE(agent->isStopped());
  const Vector3 held = agent->transform()->position();
  h.Advance(0.5);
  EXPECT_EQ(agent->transform()->position(), held);
  // Enabled again, it walks with the stored speed.
  agent->SetEnabled(true);
  ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
  h.Advance(3.0);
  EXPECT_NEAR(Magnitude(agent->velocity()), 1.5f, 1e-3f);
}

// Moving its object directly warps the agent there; it keeps going to its destination.
TEST_F(NavMeshAgentTest, MovingTheObjectWarpsTheAgent) {
  BuildRoom();
  NavMeshAgent* agent = MakePet({-5, 0, 5});
  ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
  h.Advance(0.5);
  agent->transform()->SetPosition({-8, 0.1f, -8});
  h.Step();
  EXPECT_NEAR(agent->transform()->position().x, -8, 0.1f);
  EXPECT_NEAR(agent->transform()->position().y, 0, 0.01f) << "set on the mesh";
  ASSERT_TRUE(h.RunUntil([&] { return agent->remainingDistance() == 0; }, 30));
  EXPECT_NEAR(agent->transform()->position().x, 5, 1e-4f);
  EXPECT_NEAR(agent->transform()->position().z, 5, 1e-4f);
}

// An agent enabled before its room is baked stands on the mesh once it exists.
TEST_F(NavMeshAgentTest, AgentWaitsForTheMesh) {
  NavMeshAgent* agent = MakePet({-5, 0, 5});
  EXPECT_FALSE(agent->isOnNavMesh());
  h.Log().Clear();
  EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "not on a navigation mesh"));
  BuildRoom();
  h.Step();
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->SetDestination({5, 0, 5}));
}

// A trigger (a tap area round a piece of furniture, a door's sensor) neither cuts the mesh as an
// obstacle nor adds ground as a walkable; the solid collider beside it on the same object does.
TEST_F(NavMeshAgentTest, SurfaceLeavesTriggerCollidersOut) {
  GameObject* floor = GameObject::Create("Floor_Wood");
  floor->transform()->SetPosition({0, -0.1f, 0});
  floor->AddComponent<BoxCollider>()->size = {20, 0.2f, 20};
  GameObject* furniture = GameObject::Create("Table");
  auto* solid = furniture->AddComponent<BoxCollider>();
  solid->center = {5, 0.5f, 0};
  solid->size = {2, 1, 2};
  auto* sensor = furniture->AddComponent<BoxCollider>();
  sensor->isTrigger = true;
  sensor->center = {-5, 0.5f, 0};
  sensor->size = {4, 1, 4};
  GameObject* raised = GameObject::Create("Step");
  auto* step = raised->AddComponent<BoxCollider>();
  step->isTrigger = true;
  step->center = {0, 0.2f, 6};
  step->size = {4, 0.4f, 4};
  auto* surface = GameObject::Create("Room")->AddComponent<NavMeshSurface>();
  surface->walkableObjects = {floor, raised};
  surface->obstacleObjects = {furniture};
  surface->settings.agentRadius = 0.3f;
  surface->settings.agentHeight = 1.0f;
  ASSERT_TRUE(surface->BuildNavMesh());
  const auto& mesh = surface->navMeshData();
  Vector3 p;
  ASSERT_TRUE(mesh->SamplePosition({-5, 0, 0}, 0.5f, p));
  EXPECT_NEAR(p.x, -5, 1e-3f);
  EXPECT_NEAR(p.z, 0, 1e-3f);
  ASSERT_TRUE(mesh->SamplePosition({0, 0.4f, 6}, 0.5f, p));
  EXPECT_NEAR(p.y, 0, 0.05f) << "the trigger box is no ground";
  ASSERT_TRUE(mesh->SamplePosition({5, 0, 0}, 2, p));
  EXPECT_TRUE(std::fabs(p.x - 5) >= 1.2f || std::fabs(p.z) >= 1.2f) << p.x << "," << p.z;
}
