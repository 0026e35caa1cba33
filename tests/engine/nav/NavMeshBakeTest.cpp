#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavAgentMotion.h"
#include "engine/nav/NavMeshBuilder.h"

using namespace engine;

namespace {

const Matrix4 kNoMove(1.0f);

NavMeshBuildSettings SmallAgent() {
  NavMeshBuildSettings s;
  s.agentRadius = 0.3f;
  s.agentHeight = 1.0f;
  return s;
}

// A 20 x 20 room: a floor box whose top is at y = 0, and a 2 x 1 x 6 block in its middle.
NavMeshSource RoomWithBlock() {
  NavMeshSource src;
  src.AddBox({0, -0.1f, 0}, {20, 0.2f, 20}, kNoMove, true);
  src.AddBox({0, 0.5f, 0}, {2, 1, 6}, kNoMove, false);
  return src;
}

float PathLength(const std::vector<Vector3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

bool InsideBlock(const Vector3& p, float margin) {
  return std::fabs(p.x) < 1 + margin && std::fabs(p.z) < 3 + margin;
}

}  // namespace

// The mesh of a flat floor lies on the floor, and an obstacle's footprint is not on it.
TEST(NavMeshBake, FloorMeshLiesOnTheFloorAndLeavesObstaclesOut) {
  auto mesh = NavMeshBuilder::Build(RoomWithBlock(), SmallAgent());
  ASSERT_TRUE(mesh);
  Vector3 p;
  ASSERT_TRUE(mesh->SamplePosition({5, 1, 5}, 2, p));
  EXPECT_NEAR(p.y, 0, 0.01f);
  EXPECT_NEAR(p.x, 5, 1e-3f);
  EXPECT_NEAR(p.z, 5, 1e-3f);
  // A point inside the block projects to the edge of the walkable area around it, never on top.
  ASSERT_TRUE(mesh->SamplePosition({0, 1, 0}, 2, p));
  EXPECT_NEAR(p.y, 0, 0.01f);
  EXPECT_TRUE(std::fabs(p.x) >= 1.2f || std::fabs(p.z) >= 3.2f) << p.x << "," << p.z;
  // The room's edge is kept an agent radius away.
  ASSERT_TRUE(mesh->SamplePosition({9.99f, 0, 0}, 2, p));
  EXPECT_LT(p.x, 9.8f);
}

// A path between the two sides of the block goes round it.
TEST(NavMeshBake, PathGoesRoundAnObstacle) {
  auto mesh = NavMeshBuilder::Build(RoomWithBlock(), SmallAgent());
  ASSERT_TRUE(mesh);
  std::vector<Vector3> corners;
  ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, corners));
  ASSERT_GE(corners.size(), 3u);
  EXPECT_GT(PathLength(corners), 10.5f);
  for (const Vector3& c : corners) EXPECT_FALSE(InsideBlock(c, 0.25f)) << c.x << "," << c.z;
}

// Nothing walkable gives no mesh and a warning, not a crash.
TEST(NavMeshBake, NothingWalkableIsReported) {
  LogCapture log;
  NavMeshSource src;
  src.AddBox({0, 0.5f, 0}, {2, 1, 2}, kNoMove, false);
  EXPECT_FALSE(NavMeshBuilder::Build(src, SmallAgent()));
  EXPECT_FALSE(NavMeshBuilder::Build(NavMeshSource(), SmallAgent()));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "navigation bake"));
}

// A floor tilted past the agent's slope is not walkable; a gentle one is.
TEST(NavMeshBake, SlopeLimitsTheWalkableFloor) {
  for (float degrees : {20.0f, 60.0f}) {
    NavMeshSource src;
    src.AddBox({0, 0, 0}, {10, 0.2f, 10}, glm::mat4_cast(Euler(0, 0, degrees)), true);
    auto mesh = NavMeshBuilder::Build(src, SmallAgent());
    EXPECT_EQ(mesh != nullptr, degrees < 45) << degrees;
  }
}

// ---- the agent on the mesh ----

class NavAgentMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mesh = NavMeshBuilder::Build(RoomWithBlock(), SmallAgent());
    ASSERT_TRUE(mesh);
    agent.SetMesh(mesh);
    agent.speed = 2;
    agent.acceleration = 5;
    ASSERT_TRUE(agent.Warp({-5, 0.1f, 0}));
  }
  // Updates at 60 frames a second until the agent arrives; returns the frames used.
  int WalkUntilArrived(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      agent.Update(1.0f / 60);
      EXPECT_FALSE(InsideBlock(agent.position(), 0.2f)) << agent.position().x << "," << agent.position().z;
      if (agent.arrived()) return i + 1;
    }
    return -1;
  }
  std::shared_ptr<NavMeshData> mesh;
  NavAgentMotion agent;
};

// The agent walks round the block and stops exactly at the destination projected on the mesh.
TEST_F(NavAgentMotionTest, WalksRoundAnObstacleAndStopsExactlyAtTheDestination) {
  ASSERT_TRUE(agent.SetDestination({5, 0.1f, 0.5f}));
  Vector3 projected;
  ASSERT_TRUE(mesh->SamplePosition({5, 0.1f, 0.5f}, 2, projected));
  EXPECT_NEAR(Distance(agent.destination(), projected), 0, 1e-4f);
  EXPECT_GT(WalkUntilArrived(), 0);
  EXPECT_NEAR(Distance(agent.position(), projected), 0, 1e-5f);
  EXPECT_NEAR(agent.position().y, 0, 0.01f);
  EXPECT_EQ(agent.remainingDistance(), 0);
  EXPECT_EQ(agent.velocity(), Vector3(0));
}

// The remaining distance is the path's length as soon as the destination is set.
TEST_F(NavAgentMotionTest, RemainingDistanceIsKnownAtOnce) {
  EXPECT_EQ(agent.remainingDistance(), 0) << "no path yet";
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  std::vector<Vector3> corners;
  ASSERT_TRUE(mesh->CalculatePath(agent.position(), {5, 0, 0}, corners));
  EXPECT_NEAR(agent.remainingDistance(), PathLength(corners), 1e-3f);
  EXPECT_GT(agent.remainingDistance(), 10.5f);
  agent.Update(1.0f / 60);
  EXPECT_LT(agent.remainingDistance(), PathLength(corners));
}

// Speed starts from rest and grows by the acceleration, up to the speed.
TEST_F(NavAgentMotionTest, AcceleratesUpToItsSpeed) {
  ASSERT_TRUE(agent.SetDestination({-5, 0, 8}));
  agent.Update(0.1f);
  EXPECT_NEAR(Magnitude(agent.velocity()), 0.5f, 1e-4f);
  for (int i = 0; i < 10; ++i) agent.Update(0.1f);
  EXPECT_NEAR(Magnitude(agent.velocity()), 2, 1e-4f);
}

// Stopping halts at once and keeps the path; going on resumes from rest and arrives.
TEST_F(NavAgentMotionTest, StopHaltsAtOnceAndGoResumes) {
  ASSERT_TRUE(agent.SetDestination({-5, 0, 8}));
  for (int i = 0; i < 30; ++i) agent.Update(1.0f / 60);
  const Vector3 held = agent.position();
  const float remaining = agent.remainingDistance();
  agent.isStopped = true;
  for (int i = 0; i < 30; ++i) agent.Update(1.0f / 60);
  EXPECT_EQ(agent.position(), held);
  EXPECT_EQ(agent.velocity(), Vector3(0));
  EXPECT_FLOAT_EQ(agent.remainingDistance(), remaining);
  EXPECT_TRUE(agent.hasPath());
  agent.isStopped = false;
  agent.Update(1.0f / 60);
  EXPECT_NEAR(Magnitude(agent.velocity()), 5.0f / 60, 1e-4f);
  EXPECT_GT(WalkUntilArrived(), 0);
  EXPECT_NEAR(agent.position().z, 8, 1e-4f);
}

// While moving it turns toward its velocity at most at its angular speed; stopped, it keeps its
// rotation.
TEST_F(NavAgentMotionTest, TurnsTowardItsVelocityAtItsAngularSpeed) {
  agent.SetRotation(Euler(0, 180, 0));  // facing -z; the walk goes +z
  ASSERT_TRUE(agent.SetDestination({-5, 0, 8}));
  Quaternion last = agent.rotation();
  for (int i = 0; i < 30; ++i) {
    agent.Update(1.0f / 60);
    EXPECT_LE(Angle(last, agent.rotation()), 120.0f / 60 + 1e-2f);
    last = agent.rotation();
  }
  EXPECT_NEAR(Angle(Euler(0, 180, 0), agent.rotation()), 60, 0.5f);
  agent.isStopped = true;
  agent.Update(1.0f / 60);
  EXPECT_EQ(agent.rotation(), last);
  agent.isStopped = false;
  WalkUntilArrived();
  EXPECT_LT(Angle(agent.rotation(), Quaternion(1, 0, 0, 0)), 1.0f);
}

// A destination inside an obstacle sends the agent to the nearest point it can stand on.
TEST_F(NavAgentMotionTest, DestinationInsideAnObstacleIsProjected) {
  ASSERT_TRUE(agent.SetDestination({-0.5f, 0, 0}));
  EXPECT_FALSE(InsideBlock(agent.destination(), 0.25f));
  EXPECT_NEAR(agent.destination().x, -1.3f, 0.15f);
  EXPECT_GT(WalkUntilArrived(), 0);
}

// Off the mesh the agent refuses destinations.
TEST_F(NavAgentMotionTest, OffTheMeshTheAgentRefusesDestinations) {
  EXPECT_FALSE(agent.Warp({50, 0, 50}));
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({0, 0, 5}));
  EXPECT_TRUE(agent.Warp({-5, 0, 5}));
  EXPECT_FALSE(agent.SetDestination({50, 0, 50})) << "a target far off the mesh";
}

// A stopping distance ends the walk that far from the destination.
TEST_F(NavAgentMotionTest, StoppingDistanceEndsTheWalkEarly) {
  agent.stoppingDistance = 1;
  ASSERT_TRUE(agent.SetDestination({-5, 0, 8}));
  EXPECT_GT(WalkUntilArrived(), 0);
  EXPECT_NEAR(Distance(agent.position(), agent.destination()), 1, 0.1f);
}

// A destination in the air (a thrown toy) is projected onto the floor beneath it.
TEST_F(NavAgentMotionTest, DestinationInTheAirFindsTheFloorBelow) {
  ASSERT_TRUE(agent.SetDestination({-5, 5, 6}));
  EXPECT_NEAR(agent.destination().x, -5, 1e-3f);
  EXPECT_NEAR(agent.destination().z, 6, 1e-3f);
  EXPECT_NEAR(agent.destination().y, 0, 0.01f);
}
