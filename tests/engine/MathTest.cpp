/*
 * Pins the conventions of the engine's math helpers: rotation sense, Euler order, angle wrapping,
 * rounding and tolerances. The cases share no state, and vector results go through one
 * component-wise comparison.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {

// Non-fatal checks, so one failure still reports the other components.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

// The left-handed rotation sense the game's scenes are written in.
TEST(Math, EulerRotationsFollowTheLeftHand) {
  ExpectNear(Euler(0, 90, 0) * Vec3::forward, Vec3::right);
  ExpectNear(Euler(90, 0, 0) * Vec3::forward, Vec3::down);
  ExpectNear(Euler(0, 0, 90) * Vec3::right, Vec3::up);
  ExpectNear(Euler(0, 180, 0) * Vec3::forward, Vec3::back);
}

// Euler angles are applied z, then x, then y, and read back in [0, 360).
TEST(Math, EulerAnglesRoundTrip) {
  // Pitch x stays clear of 90 degrees, where y and z stop being separable and could not be read
  // back uniquely.
  const Vector3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {80, 10, 200}, {0, 0, 0}};
  for (const Vector3& c : cases) {
    Quaternion q = Euler(c);
    ExpectNear(EulerAngles(q), c);
    Quaternion composed = Euler(0, c.y, 0) * Euler(c.x, 0, 0) * Euler(0, 0, c.z);
    // q and -q are the same rotation, so a dot product of 1 or -1 counts as equal.
    EXPECT_NEAR(std::fabs(glm::dot(q, composed)), 1.0f, 1e-5f);
  }
}

TEST(Math, SignedAngleAboutUpIsPositiveForARightTurn) {
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f, 1e-3f);
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90.0f, 1e-3f);
}

TEST(Math, LookRotationPointsForwardAlongTheGivenDirection) {
  Vector3 dir = Normalized(Vector3(1, 0, 1));
  ExpectNear(LookRotation(dir) * Vec3::forward, dir);
  // Up survives unchanged only because dir is horizontal.
  ExpectNear(LookRotation(dir) * Vec3::up, Vec3::up);
}

TEST(Math, RoundingIsHalfToEven) {
  // Ties go to the even neighbour: 2.5 gives 2, but 1.5 gives 2 as well.
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
  for (auto [v, expected] : cases) EXPECT_EQ(Mathf::RoundToInt(v), expected) << v;
}

TEST(Math, AnglesWrapTheShortWay) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  // 350 + 20 * 0.5 = 360: the result is not wrapped back to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
}

TEST(Math, RayMeetsPlaneOnlyInFront) {
  Plane ground(Vec3::up, Vector3(0, 0, 0));
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -1, 0}), enter));
  EXPECT_FLOAT_EQ(enter, 5);
  EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
  // A ray parallel to the plane never meets it.
  EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
}

TEST(Math, VectorEqualityUsesTheEngineTolerance) {
  EXPECT_TRUE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
  EXPECT_FALSE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.001f)));
}
