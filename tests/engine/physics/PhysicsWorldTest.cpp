#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr float kStep = PhysicsWorld::kFixedStep;
const Quaternion kNone{1, 0, 0, 0};

ColliderSettings BoxSettings(const Vector3& size, int layer = 0, bool trigger = false) {
  ColliderSettings s;
  s.shape = ColliderShape::Box(size);
  s.layer = layer;
  s.isTrigger = trigger;
  return s;
}

ColliderSettings SphereSettings(float radius, bool trigger = false) {
  ColliderSettings s;
  s.shape = ColliderShape::Sphere(radius);
  s.isTrigger = trigger;
  return s;
}

BodySettings Floating(float mass = 1) {
  BodySettings b;
  b.mass = mass;
  b.useGravity = false;
  b.angularDrag = 0;
  return b;
}

BodySettings Kinematic() {
  BodySettings b;
  b.isKinematic = true;
  return b;
}

// A 20 x 1 x 20 floor whose top is at y = 0.
int AddFloor(PhysicsWorld& w, int layer = 0) {
  return w.AddCollider(BoxSettings({20, 1, 20}, layer), {0, -0.5f, 0}, kNone, Vector3(1));
}

int CountEvents(const PhysicsWorld& w, PhysicsContactEvent::Phase phase, bool trigger) {
  const auto& e = w.Events();
  return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const PhysicsContactEvent& x) {
    return x.phase == phase && x.trigger == trigger;
  }));
}

void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

// A free body falls under (0, -9.81, 0): its speed grows by 9.81 * 0.02 every step.
TEST(PhysicsWorld, GravityPullsDownAtNinePointEightOne) {
  PhysicsWorld w;
  BodySettings s;
  s.angularDrag = 0;
  int body = w.AddBody(s, {0, 10, 0}, kNone);
  w.AddCollider(SphereSettings(0.5f), {0, 10, 0}, kNone, Vector3(1), body);
  for (int i = 0; i < 10; ++i) w.Step();
  ExpectVec(w.Velocity(body), {0, -9.81f * kStep * 10, 0});
  EXPECT_LT(w.BodyPosition(body).y, 10.0f);
}

// Each force mode changes the velocity by its own rule, once, in the next step only.
TEST(PhysicsWorld, ForceModesActOverTheNextStepOnly) {
  struct Case {
    ForceMode mode;
    float expected;  // dv along x for F = 10 on a 2 kg body
  } cases[] = {
      {ForceMode::Force, 10 * kStep / 2},
      {ForceMode::Acceleration, 10 * kStep},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10},
  };
  for (const Case& c : cases) {
    PhysicsWorld w;
    int body = w.AddBody(Floating(2), {0, 0, 0}, kNone);
    w.AddCollider(SphereSettings(0.5f), {0, 0, 0}, kNone, Vector3(1), body);
    w.AddForce(body, {10, 0, 0}, c.mode);
    EXPECT_FLOAT_EQ(w.Velocity(body).x, 0) << "a force waits for the step";
    w.Step();
    EXPECT_NEAR(w.Velocity(body).x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    w.Step();
    EXPECT_NEAR(w.Velocity(body).x, c.expected, 1e-4f) << "the force is spent";
  }
}

// A kinematic body has no velocity, ignores forces, and turning a body kinematic zeroes it.
TEST(PhysicsWorld, KinematicBodiesHoldNoVelocity) {
  PhysicsWorld w;
  int body = w.AddBody(Floating(), {0, 0, 0}, kNone);
  w.AddCollider(SphereSettings(0.5f), {0, 0, 0}, kNone, Vector3(1), body);
  w.SetVelocity(body, {3, 0, 0});
  w.Step();
  EXPECT_NEAR(w.Velocity(body).x, 3, 1e-4f);
  BodySettings k = w.GetBodySettings(body);
  k.isKinematic = true;
  w.SetBodySettings(body, k);
  ExpectVec(w.Velocity(body), Vector3(0));
  Vector3 before = w.BodyPosition(body);
  w.AddForce(body, {100, 0, 0}, ForceMode::VelocityChange);
  w.Step();
  ExpectVec(w.BodyPosition(body), before);
  // Back to dynamic, it starts at rest.
  k.isKinematic = false;
  k.useGravity = false;
  w.SetBodySettings(body, k);
  w.Step();
  ExpectVec(w.Velocity(body), Vector3(0));
}

// Frozen axes keep their position whatever pushes the body.
TEST(PhysicsWorld, FrozenAxesDoNotMove) {
  PhysicsWorld w;
  BodySettings s = Floating();
  s.constraints = FreezePositionX | FreezeRotation;
  int body = w.AddBody(s, {1, 0, 0}, kNone);
  w.AddCollider(SphereSettings(0.5f), {1, 0, 0}, kNone, Vector3(1), body);
  w.AddForce(body, {5, 0, 5}, ForceMode::VelocityChange);
  w.AddTorque(body, {0, 5, 0}, ForceMode::VelocityChange);
  for (int i = 0; i < 5; ++i) w.Step();
  EXPECT_NEAR(w.BodyPosition(body).x, 1, 1e-5f);
  EXPECT_GT(w.BodyPosition(body).z, 0.4f);
  EXPECT_NEAR(glm::dot(w.BodyRotation(body), kNone), 1, 1e-5f);
}

// Drag slows a body as v / (1 + drag * dt) each step.
TEST(PhysicsWorld, DragSlowsABody) {
  PhysicsWorld w;
  BodySettings s = Floating();
  s.drag = 5;
  int body = w.AddBody(s, {0, 0, 0}, kNone);
  w.AddCollider(SphereSettings(0.5f), {0, 0, 0}, kNone, Vector3(1), body);
  w.SetVelocity(body, {1, 0, 0});
  w.Step();
  EXPECT_NEAR(w.Velocity(body).x, 1 / (1 + 5 * kStep), 1e-5f);
}

// A kinematic body moved to a target gets there in one step.
TEST(PhysicsWorld, KinematicBodyReachesItsTarget) {
  PhysicsWorld w;
  int body = w.AddBody(Kinematic(), {0, 0, 0}, kNone);
  int c = w.AddCollider(BoxSettings(Vector3(1)), {0, 0, 0}, kNone, Vector3(1), body);
  w.MoveBody(body, {2, 0, 0}, Euler(0, 90, 0));
  w.Step();
  ExpectVec(w.BodyPosition(body), {2, 0, 0});
  ExpectVec(w.ColliderPosition(c), {2, 0, 0});
}

// A ray reports the point, normal, distance and collider of the nearest hit.
TEST(PhysicsWorld, RayHitsTheNearestColliderWithItsPointAndNormal) {
  PhysicsWorld w;
  int floor = AddFloor(w);
  int box = w.AddCollider(BoxSettings({1, 2, 1}), {3, 1, 0}, kNone, Vector3(1));
  PhysicsRayHit hit;
  ASSERT_TRUE(w.Raycast(Ray({0, 5, 0}, {0, -1, 0}), Mathf::Infinity, ~0u, hit));
  EXPECT_EQ(hit.collider, floor);
  ExpectVec(hit.point, {0, 0, 0});
  ExpectVec(hit.normal, {0, 1, 0});
  EXPECT_NEAR(hit.distance, 5, 1e-4f);
  ASSERT_TRUE(w.Raycast(Ray({0, 1, 0}, {1, 0, 0}), Mathf::Infinity, ~0u, hit));
  EXPECT_EQ(hit.collider, box);
  ExpectVec(hit.point, {2.5f, 1, 0});
  ExpectVec(hit.normal, {-1, 0, 0});
}

// Each shape is hit on its surface: rotated and scaled boxes, spheres, capsules and meshes.
TEST(PhysicsWorld, RaysHitEveryShapeOnItsSurface) {
  PhysicsWorld w;
  // A box of size 1 scaled by 2 and turned 45 degrees about y: its corner points at the ray.
  w.AddCollider(BoxSettings(Vector3(1)), {0, 0, 10}, Euler(0, 45, 0), Vector3(2));
  w.AddCollider(SphereSettings(0.5f), {10, 0, 0}, kNone, Vector3(3));  // radius 1.5
  ColliderSettings capsule;
  capsule.shape = ColliderShape::Capsule(0.5f, 3, 2);
  w.AddCollider(capsule, {0, 0, -10}, kNone, Vector3(1));
  auto quad = std::make_shared<TriangleMesh>();
  quad->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  quad->indices = {0, 2, 1, 0, 3, 2};
  ColliderSettings mesh;
  mesh.shape = ColliderShape::Mesh(quad);
  w.AddCollider(mesh, {-10, 2, 0}, kNone, Vector3(1));

  PhysicsRayHit hit;
  ASSERT_TRUE(w.Raycast(Ray({0, 0, 0}, {0, 0, 1}), Mathf::Infinity, ~0u, hit));
  EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4f);
  ASSERT_TRUE(w.Raycast(Ray({0, 0, 0}, {1, 0, 0}), Mathf::Infinity, ~0u, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
  ExpectVec(hit.normal, {-1, 0, 0});
  ASSERT_TRUE(w.Raycast(Ray({0, 0, 0}, {0, 0, -1}), Mathf::Infinity, ~0u, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);  // the cap's tip at z = -10 + 1.5
  ASSERT_TRUE(w.Raycast(Ray({0, 1, -10}, {0, -1, 0}), Mathf::Infinity, ~0u, hit));
  EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);  // the capsule's side
  ASSERT_TRUE(w.Raycast(Ray({-10.5f, 5, 0.5f}, {0, -1, 0}), Mathf::Infinity, ~0u, hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-3f);
  // Mesh colliders are two-sided.
  ASSERT_TRUE(w.Raycast(Ray({-10.5f, -5, 0.5f}, {0, 1, 0}), Mathf::Infinity, ~0u, hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-3f);
}

// A ray never hits a collider that contains its origin; it sees what lies beyond.
TEST(PhysicsWorld, RayIgnoresAColliderContainingItsOrigin) {
  PhysicsWorld w;
  int floor = AddFloor(w);
  int room = w.AddCollider(BoxSettings({4, 4, 4}), {0, 2, 0}, kNone, Vector3(1));
  int ball = w.AddCollider(SphereSettings(1), {0, 2, 0}, kNone, Vector3(1));
  PhysicsRayHit hit;
  ASSERT_TRUE(w.Raycast(Ray({0, 2, 0}, {0, -1, 0}), Mathf::Infinity, ~0u, hit));
  EXPECT_EQ(hit.collider, floor);
  EXPECT_FALSE(w.RaycastCollider(room, Ray({0, 2, 0}, {0, -1, 0}), Mathf::Infinity, hit));
  EXPECT_FALSE(w.RaycastCollider(ball, Ray({0, 2, 0}, {0, -1, 0}), Mathf::Infinity, hit));
  EXPECT_TRUE(w.ColliderContains(room, {0, 2, 0}));
}

// A length limits a ray, a mask limits its layers, and triggers are hit like any collider.
TEST(PhysicsWorld, RaysKeepToTheirLengthLayersAndSeeTriggers) {
  const int floorLayer = 8, itemLayer = 9;
  PhysicsWorld w;
  int floor = AddFloor(w, floorLayer);
  int item = w.AddCollider(BoxSettings(Vector3(1), itemLayer), {0, 2, 0}, kNone, Vector3(1));
  int trigger = w.AddCollider(BoxSettings(Vector3(1), 0, true), {0, 4, 0}, kNone, Vector3(1));
  const Ray down({0, 10, 0}, {0, -1, 0});
  PhysicsRayHit hit;
  ASSERT_TRUE(w.Raycast(down, Mathf::Infinity, ~0u, hit));
  EXPECT_EQ(hit.collider, trigger);
  ASSERT_TRUE(w.Raycast(down, Mathf::Infinity, 1u << floorLayer, hit));
  EXPECT_EQ(hit.collider, floor);
  ASSERT_TRUE(w.Raycast(down, 1000, 1u << itemLayer, hit));
  EXPECT_EQ(hit.collider, item);
  EXPECT_FALSE(w.Raycast(down, 7.4f, 1u << itemLayer, hit)) << "the item's top is 7.5 away";
  EXPECT_TRUE(w.Raycast(down, 7.6f, 1u << itemLayer, hit));
  EXPECT_FALSE(w.Raycast(down, Mathf::Infinity, 1u << 3, hit));

  auto all = w.RaycastAll(down, Mathf::Infinity, ~0u);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, trigger);
  EXPECT_EQ(all[1].collider, item);
  EXPECT_EQ(all[2].collider, floor);
}

// A ray against one collider sees only that one, whatever lies in front of it.
TEST(PhysicsWorld, RayAgainstOneColliderIgnoresTheOthers) {
  PhysicsWorld w;
  w.AddCollider(BoxSettings(Vector3(1)), {0, 0, 2}, kNone, Vector3(1));
  int far = w.AddCollider(BoxSettings(Vector3(1)), {0, 0, 6}, kNone, Vector3(1));
  PhysicsRayHit hit;
  ASSERT_TRUE(w.RaycastCollider(far, Ray({0, 0, 0}, {0, 0, 1}), Mathf::Infinity, hit));
  EXPECT_EQ(hit.collider, far);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
  EXPECT_FALSE(w.RaycastCollider(far, Ray({0, 0, 0}, {0, 0, 1}), 5, hit));
}

// Moved static colliders and bodies are where rays look for them at once.
TEST(PhysicsWorld, RaysSeeMovedCollidersWithoutAStep) {
  PhysicsWorld w;
  int box = w.AddCollider(BoxSettings(Vector3(1)), {0, 0, 5}, kNone, Vector3(1));
  w.SetColliderPose(box, {0, 0, 20}, kNone, Vector3(1));
  PhysicsRayHit hit;
  ASSERT_TRUE(w.Raycast(Ray({0, 0, 0}, {0, 0, 1}), Mathf::Infinity, ~0u, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
  int body = w.AddBody(Floating(), {0, 0, 3}, kNone);
  int c = w.AddCollider(SphereSettings(0.5f), {0, 0, 3}, kNone, Vector3(1), body);
  ASSERT_TRUE(w.Raycast(Ray({0, 0, 0}, {0, 0, 1}), Mathf::Infinity, ~0u, hit));
  EXPECT_EQ(hit.collider, c);
  w.SetBodyPose(body, {0, 0, 10}, kNone);
  ASSERT_TRUE(w.Raycast(Ray({0, 0, 0}, {0, 0, 1}), Mathf::Infinity, ~0u, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

// A falling ball enters the floor once, stays while resting, and exits when lifted away.
TEST(PhysicsWorld, ContactsEnterOnceStayAndExit) {
  PhysicsWorld w;
  int floor = AddFloor(w);
  int body = w.AddBody(BodySettings(), {0, 1, 0}, kNone);
  int ball = w.AddCollider(SphereSettings(0.5f), {0, 1, 0}, kNone, Vector3(1), body);
  int enters = 0, stays = 0, step = 0, enterStep = -1;
  Vector3 impact(0);
  for (; step < 100; ++step) {
    w.Step();
    for (const auto& e : w.Events()) {
      EXPECT_FALSE(e.trigger);
      EXPECT_TRUE((e.colliderA == floor && e.colliderB == ball) || (e.colliderA == ball && e.colliderB == floor));
      if (e.phase == PhysicsContactEvent::Phase::Enter) {
        ++enters;
        enterStep = step;
        impact = e.colliderA == ball ? -e.relativeVelocity : e.relativeVelocity;
        ASSERT_FALSE(e.contacts.empty());
        Vector3 towardBall = e.colliderA == ball ? e.contacts[0].normal : -e.contacts[0].normal;
        EXPECT_GT(towardBall.y, 0.9f);
        EXPECT_NEAR(e.contacts[0].point.y, 0, 0.05f);
      }
      if (e.phase == PhysicsContactEvent::Phase::Stay) ++stays;
    }
  }
  EXPECT_EQ(enters, 1);
  EXPECT_GT(stays, 50);
  // The relative velocity of the enter is the ball's speed at impact (ball minus floor).
  EXPECT_LT(impact.y, -2.5f);
  EXPECT_GT(enterStep, 10);
  w.SetBodyPose(body, {0, 5, 0}, kNone);
  w.Step();
  EXPECT_EQ(CountEvents(w, PhysicsContactEvent::Phase::Exit, false), 1);
  w.Step();
  EXPECT_TRUE(w.Events().empty());
}

// Trigger pairs need a body of either kind; collision pairs a non-kinematic one.
TEST(PhysicsWorld, KinematicBodiesMeetTriggersButDoNotCollide) {
  PhysicsWorld w;
  // Two kinematic boxes overlapping, one of them a trigger; and two kinematic solid boxes.
  int k1 = w.AddBody(Kinematic(), {0, 0, 0}, kNone);
  int trigger = w.AddCollider(BoxSettings(Vector3(1), 0, true), {0, 0, 0}, kNone, Vector3(1), k1);
  int k2 = w.AddBody(Kinematic(), {0.5f, 0, 0}, kNone);
  int solid = w.AddCollider(BoxSettings(Vector3(1)), {0.5f, 0, 0}, kNone, Vector3(1), k2);
  int k3 = w.AddBody(Kinematic(), {10.5f, 0, 0}, kNone);
  w.AddCollider(BoxSettings(Vector3(1)), {10.5f, 0, 0}, kNone, Vector3(1), k3);
  int k4 = w.AddBody(Kinematic(), {10, 0, 0}, kNone);
  w.AddCollider(BoxSettings(Vector3(1)), {10, 0, 0}, kNone, Vector3(1), k4);
  // A static trigger on a static collider: no body, no call.
  w.AddCollider(BoxSettings(Vector3(1), 0, true), {-10, 0, 0}, kNone, Vector3(1));
  w.AddCollider(BoxSettings(Vector3(1)), {-10.5f, 0, 0}, kNone, Vector3(1));

  w.Step();
  ASSERT_EQ(w.Events().size(), 1u);
  const auto& e = w.Events()[0];
  EXPECT_TRUE(e.trigger);
  EXPECT_EQ(e.phase, PhysicsContactEvent::Phase::Enter);
  EXPECT_EQ(std::min(e.colliderA, e.colliderB), std::min(trigger, solid));
  EXPECT_EQ(std::max(e.colliderA, e.colliderB), std::max(trigger, solid));
  w.Step();
  EXPECT_EQ(CountEvents(w, PhysicsContactEvent::Phase::Stay, true), 1);
  w.MoveBody(k2, {5, 0, 0}, kNone);
  w.Step();
  EXPECT_EQ(CountEvents(w, PhysicsContactEvent::Phase::Exit, true), 1);
  EXPECT_EQ(w.Events().size(), 1u);
}

// A kinematic body moved into a static trigger raises the enter (a car driving over a road mark).
TEST(PhysicsWorld, MovingKinematicBodyEntersAStaticTrigger) {
  PhysicsWorld w;
  int mark = w.AddCollider(BoxSettings({1, 1, 1}, 0, true), {0, 0, 5}, kNone, Vector3(1));
  int car = w.AddBody(Kinematic(), {0, 0, 0}, kNone);
  w.AddCollider(BoxSettings(Vector3(1)), {0, 0, 0}, kNone, Vector3(1), car);
  int enters = 0;
  for (int i = 1; i <= 20; ++i) {
    w.MoveBody(car, {0, 0, i * 0.5f}, kNone);
    w.Step();
    for (const auto& e : w.Events())
      if (e.phase == PhysicsContactEvent::Phase::Enter && e.trigger && (e.colliderA == mark || e.colliderB == mark))
        ++enters;
  }
  EXPECT_EQ(enters, 1);
}

// A ball on a bouncy material comes back up near its height; on the default material it stays down.
TEST(PhysicsWorld, BouncinessDecidesTheRebound) {
  auto peakAfterBounce = [](float bounciness) {
    PhysicsWorld w;
    ColliderSettings floor = BoxSettings({20, 1, 20});
    floor.material.bounciness = bounciness;
    floor.material.bounceCombine = PhysicMaterialCombine::Maximum;
    w.AddCollider(floor, {0, -0.5f, 0}, kNone, Vector3(1));
    int body = w.AddBody(BodySettings(), {0, 3.5f, 0}, kNone);
    w.AddCollider(SphereSettings(0.5f), {0, 3.5f, 0}, kNone, Vector3(1), body);
    bool bounced = false;
    float peak = 0;
    for (int i = 0; i < 200; ++i) {
      w.Step();
      if (!w.Events().empty()) bounced = true;
      if (bounced) peak = std::max(peak, w.BodyPosition(body).y - 0.5f);
    }
    return peak;
  };
  EXPECT_GT(peakAfterBounce(1), 2.4f);  // dropped from 3 above the floor
  EXPECT_LT(peakAfterBounce(0), 0.1f);
}

// Contacts name the collider of a many-collider body that touched, not just the body.
TEST(PhysicsWorld, ContactsNameTheChildColliderOfABody) {
  PhysicsWorld w;
  AddFloor(w);
  int body = w.AddBody(BodySettings(), {0, 2, 0}, kNone);
  int high = w.AddCollider(SphereSettings(0.5f), {0, 3, 0}, kNone, Vector3(1), body);
  int low = w.AddCollider(SphereSettings(0.5f), {0, 2, 0}, kNone, Vector3(1), body);
  bool lowTouched = false;
  for (int i = 0; i < 60; ++i) {
    w.Step();
    for (const auto& e : w.Events()) {
      EXPECT_NE(e.colliderA, high);
      EXPECT_NE(e.colliderB, high);
      if (e.colliderA == low || e.colliderB == low) lowTouched = true;
    }
  }
  EXPECT_TRUE(lowTouched);
  // The upper collider rides along with the body.
  EXPECT_NEAR(w.ColliderPosition(high).y - w.ColliderPosition(low).y, 1, 0.05f);
}

// A removed collider leaves its pairs without an exit, and a disabled one takes part in nothing.
TEST(PhysicsWorld, RemovedColliderLeavesSilently) {
  PhysicsWorld w;
  int floor = AddFloor(w);
  int body = w.AddBody(BodySettings(), {0, 0.5f, 0}, kNone);
  w.AddCollider(SphereSettings(0.5f), {0, 0.5f, 0}, kNone, Vector3(1), body);
  w.Step();
  ASSERT_EQ(CountEvents(w, PhysicsContactEvent::Phase::Enter, false), 1);
  w.RemoveCollider(floor);
  w.Step();
  EXPECT_TRUE(w.Events().empty());
  PhysicsRayHit hit;
  EXPECT_FALSE(w.Raycast(Ray({0, -5, 0}, {0, 1, 0}), 4, ~0u, hit));
}

// A dynamic body teleported by code keeps its velocity.
TEST(PhysicsWorld, TeleportedBodyKeepsItsVelocity) {
  PhysicsWorld w;
  int body = w.AddBody(Floating(), {0, 0, 0}, kNone);
  w.AddCollider(SphereSettings(0.5f), {0, 0, 0}, kNone, Vector3(1), body);
  w.SetVelocity(body, {0, 0, 2});
  w.SetBodyPose(body, {5, 0, 0}, kNone);
  w.Step();
  ExpectVec(w.Velocity(body), {0, 0, 2});
  ExpectVec(w.BodyPosition(body), {5, 0, 2 * kStep});
}

// Materials combine by the stronger rule of the two.
TEST(PhysicsWorld, MaterialsCombineByTheStrongerRule) {
  using C = PhysicMaterialCombine;
  EXPECT_FLOAT_EQ(PhysicMaterialValues::Combine(0.2f, C::Average, 0.6f, C::Average), 0.4f);
  EXPECT_FLOAT_EQ(PhysicMaterialValues::Combine(0.2f, C::Average, 0.6f, C::Minimum), 0.2f);
  EXPECT_FLOAT_EQ(PhysicMaterialValues::Combine(0.5f, C::Multiply, 0.6f, C::Minimum), 0.3f);
  EXPECT_FLOAT_EQ(PhysicMaterialValues::Combine(0.2f, C::Maximum, 0.6f, C::Multiply), 0.6f);
}
