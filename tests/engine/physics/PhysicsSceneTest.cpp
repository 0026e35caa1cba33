#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Writes down every contact and trigger call it gets, with what it was told.
class ContactLog : public Behaviour {
 public:
  struct Call {
    std::string what;
    std::string other;
    Vector3 relativeVelocity{0};
    bool inFixedStep = false;
    int contacts = 0;
    Vector3 normal{0};
  };
  std::vector<Call> calls;
  int* tally = nullptr;  // counts calls where the log itself may be gone

  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& c : calls) n += c.what == what;
    return n;
  }
  const Call* First(const std::string& what) const {
    for (const auto& c : calls)
      if (c.what == what) return &c;
    return nullptr;
  }

  void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c); }
  void OnTriggerEnter(Collider* other) override { AddTrigger("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { AddTrigger("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { AddTrigger("TriggerExit", other); }

 private:
  void Add(const std::string& what, const Collision& c) {
    if (tally) ++*tally;
    Call call{what, c.gameObject() ? c.gameObject()->name : "?", c.relativeVelocity, Time::inFixedTimeStep(),
              c.contactCount()};
    if (c.contactCount() > 0) call.normal = c.GetContact(0).normal;
    calls.push_back(call);
  }
  void AddTrigger(const std::string& what, Collider* other) {
    if (tally) ++*tally;
    calls.push_back({what, other ? other->gameObject()->name : "?", Vector3(0), Time::inFixedTimeStep(), 0});
  }
};

class PhysicsSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Register("PhysicsSceneTest", [] {});
    h.Load("PhysicsSceneTest");
  }

  // A 20 x 1 x 20 floor whose top is at y = 0, tagged and layered "Floor".
  GameObject* MakeFloor() {
    GameObject* floor = GameObject::Create("Floor");
    floor->tag = "Floor";
    floor->layer = LayerMask::NameToLayer("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->transform()->SetLocalScale({20, 1, 20});
    floor->AddComponent<BoxCollider>();
    return floor;
  }

  GameObject* MakeBall(const std::string& name, const Vector3& at, bool kinematic = false) {
    GameObject* ball = GameObject::Create(name);
    ball->transform()->SetPosition(at);
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    Rigidbody* rb = ball->AddComponent<Rigidbody>();
    rb->SetIsKinematic(kinematic);
    return ball;
  }

  engine::testing::Harness h;
};

}  // namespace

// A ray from a camera's place toward a floor point hits the tagged floor there, and ignores the
// room volume that contains the camera.
TEST_F(PhysicsSceneTest, CameraRayHitsTheFloorAndIgnoresAColliderAroundItsOrigin) {
  MakeFloor();
  GameObject* room = GameObject::Create("RoomVolume");
  room->transform()->SetPosition({0, 5, 0});
  room->AddComponent<BoxCollider>()->size = {30, 10, 30};
  const Vector3 camera(0, 5, -10), target(2, 0, 3);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(camera, target - camera), hit));
  EXPECT_TRUE(hit.gameObject()->CompareTag("Floor"));
  EXPECT_NEAR(Distance(hit.point, target), 0, 1e-3f);
  EXPECT_NEAR(hit.distance, Distance(camera, target), 1e-3f);
  EXPECT_EQ(hit.transform(), hit.gameObject()->transform());
}

// A ray limited to a layer and a length misses what lies beyond the length.
TEST_F(PhysicsSceneTest, LayerLimitedRayMissesBeyondItsLength) {
  MakeFloor();
  GameObject* item = GameObject::Create("Ball");
  item->layer = LayerMask::NameToLayer("Item");
  item->transform()->SetPosition({0, 1, 0});
  item->AddComponent<SphereCollider>();
  const Ray down({0, 10, 0}, {0, -1, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit, 1000, LayerMask::GetMask({"Floor"})));
  EXPECT_EQ(hit.gameObject()->name, "Floor");
  EXPECT_FALSE(Physics::Raycast(down, hit, 9.9f, LayerMask::GetMask({"Floor"})));
  ASSERT_TRUE(Physics::Raycast(down, hit, 800, LayerMask::GetMask({"Item"})));
  EXPECT_EQ(hit.collider->gameObject()->name, "Ball");
  EXPECT_FALSE(Physics::Raycast(down, hit, 8.4f, LayerMask::GetMask({"Item"})));
  // The default layers leave out "Ignore Raycast".
  item->layer = LayerMask::NameToLayer("Ignore Raycast");
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.gameObject()->name, "Floor");
  EXPECT_EQ(Physics::RaycastAll(down, Mathf::Infinity, Physics::AllLayers).size(), 2u);
}

// Layers by name, and masks made of them.
TEST(LayerMask, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Floor"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Item"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::LayerToName(9), "Item");
  EXPECT_EQ(LayerMask::GetMask({"Floor", "Item"}), (1 << 8) | (1 << 9));
  LogCapture log;
  EXPECT_EQ(LayerMask::GetMask({"Nowhere"}), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

// A falling ball's enter call on the floor comes once, in a fixed step, to both objects, with
// the other collider and the impact's relative velocity.
TEST_F(PhysicsSceneTest, FallingBallEntersTheFloorOnceInAFixedStep) {
  GameObject* floor = MakeFloor();
  auto* floorLog = floor->AddComponent<ContactLog>();
  GameObject* ball = MakeBall("Ball", {0, 2, 0});
  auto* ballLog = ball->AddComponent<ContactLog>();
  h.Advance(2.0);
  EXPECT_EQ(ballLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(floorLog->Count("CollisionEnter"), 1);
  const auto* enter = ballLog->First("CollisionEnter");
  ASSERT_TRUE(enter);
  EXPECT_TRUE(enter->inFixedStep);
  EXPECT_EQ(enter->other, "Floor");
  EXPECT_GT(enter->contacts, 0);
  EXPECT_GT(enter->normal.y, 0.9f) << "the normal points from the floor toward the ball";
  // The floor's velocity minus the ball's: the ball fell at about sqrt(2 g 1.5).
  EXPECT_NEAR(enter->relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.4f);
  const auto* floorEnter = floorLog->First("CollisionEnter");
  EXPECT_EQ(floorEnter->other, "Ball");
  EXPECT_NEAR(floorEnter->relativeVelocity.y, -enter->relativeVelocity.y, 1e-4f);
  EXPECT_LT(floorEnter->normal.y, -0.9f);
  EXPECT_GT(ballLog->Count("CollisionStay"), 10);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "the body wrote its pose back";
}

// A trigger between two kinematic bodies fires on both sides; a collision between two
// kinematic bodies does not.
TEST_F(PhysicsSceneTest, KinematicBodiesMeetInTriggersButDoNotCollide) {
  GameObject* a = MakeBall("A", {0, 3, 0}, true);
  a->GetComponent<SphereCollider>()->isTrigger = true;
  GameObject* b = MakeBall("B", {0.5f, 3, 0}, true);
  GameObject* c = MakeBall("C", {10, 3, 0}, true);
  GameObject* d = MakeBall("D", {10.5f, 3, 0}, true);
  auto* la = a->AddComponent<ContactLog>();
  auto* lb = b->AddComponent<ContactLog>();
  auto* lc = c->AddComponent<ContactLog>();
  auto* ld = d->AddComponent<ContactLog>();
  h.Advance(0.2);
  EXPECT_EQ(la->Count("TriggerEnter"), 1);
  EXPECT_EQ(lb->Count("TriggerEnter"), 1);
  EXPECT_EQ(la->First("TriggerEnter")->other, "B");
  EXPECT_TRUE(la->First("TriggerEnter")->inFixedStep);
  EXPECT_GT(la->Count("TriggerStay"), 0);
  EXPECT_TRUE(lc->calls.empty());
  EXPECT_TRUE(ld->calls.empty());
  // Moved apart by code, they part with an exit.
  b->transform()->SetPosition({5, 3, 0});
  h.Step(2);
  EXPECT_EQ(la->Count("TriggerExit"), 1);
  EXPECT_EQ(lb->Count("TriggerExit"), 1);
}

// A trigger needs a body: two static colliders overlapping raise nothing; a kinematic body
// moved by code into a static trigger raises the enter once.
TEST_F(PhysicsSceneTest, TriggerCallsNeedABodyOfEitherKind) {
  GameObject* mark = GameObject::Create("Mark");
  mark->transform()->SetPosition({0, 0, 5});
  mark->AddComponent<BoxCollider>()->isTrigger = true;
  auto* markLog = mark->AddComponent<ContactLog>();
  GameObject* post = GameObject::Create("Post");
  post->transform()->SetPosition({0, 0, 5.2f});
  post->AddComponent<BoxCollider>();
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<BoxCollider>();
  car->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* carLog = car->AddComponent<ContactLog>();
  h.Step(3);
  EXPECT_TRUE(markLog->calls.empty());
  for (int i = 0; i < 60; ++i) {
    car->transform()->Translate({0, 0, 0.2f}, Transform::Space::World);
    h.Step();
  }
  EXPECT_EQ(carLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(markLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(markLog->First("TriggerEnter")->other, "Car");
  EXPECT_EQ(carLog->Count("CollisionEnter"), 0) << "a kinematic body does not collide with a static post";
  EXPECT_EQ(carLog->Count("TriggerExit"), 1);
}

// Disabled colliders and colliders on inactive objects take part in no ray, contact or trigger.
TEST_F(PhysicsSceneTest, DisabledAndInactiveCollidersTakePartInNothing) {
  GameObject* floor = MakeFloor();
  auto* floorCollider = floor->GetComponent<BoxCollider>();
  RaycastHit hit;
  floorCollider->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
  EXPECT_FALSE(floorCollider->Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 100));
  GameObject* ball = MakeBall("Ball", {0, 0.6f, 0});
  auto* log = ball->AddComponent<ContactLog>();
  h.Advance(0.5);
  EXPECT_EQ(log->Count("CollisionEnter"), 0);
  EXPECT_LT(ball->transform()->position().y, -0.5f) << "it fell through the disabled floor";
  floorCollider->SetEnabled(true);
  floor->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Ray({5, 5, 5}, {0, -1, 0}), hit));
  floor->SetActive(true);
  EXPECT_TRUE(Physics::Raycast(Ray({5, 5, 5}, {0, -1, 0}), hit));
}

// Contact calls go to the collider's object and to its body's object, which differs here.
TEST_F(PhysicsSceneTest, ContactCallsReachTheBodysObjectToo) {
  MakeFloor();
  GameObject* toy = GameObject::Create("Toy");
  toy->transform()->SetPosition({0, 2, 0});
  toy->AddComponent<Rigidbody>();
  auto* toyLog = toy->AddComponent<ContactLog>();
  GameObject* part = GameObject::Create("Part", toy->transform());
  part->transform()->SetLocalPosition({0, -0.5f, 0});
  part->AddComponent<SphereCollider>()->radius = 0.25f;
  auto* partLog = part->AddComponent<ContactLog>();
  EXPECT_EQ(part->GetComponent<SphereCollider>()->attachedRigidbody(), toy->GetComponent<Rigidbody>());
  h.Advance(2.0);
  EXPECT_EQ(toyLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(partLog->Count("CollisionEnter"), 1);
  // The part rides on the body: it ends resting on the floor.
  EXPECT_NEAR(part->transform()->position().y, 0.25f, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.gameObject(), part);
  EXPECT_EQ(hit.rigidbody.get(), toy->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.transform(), toy->transform());
}

// A behaviour being destroyed gets no further contact call; disabled behaviours still do.
TEST_F(PhysicsSceneTest, DestroyedBehavioursGetNoContactCalls) {
  MakeFloor();
  GameObject* ball = MakeBall("Ball", {0, 0.5f, 0});
  auto* gone = ball->AddComponent<ContactLog>();
  int goneCalls = 0;
  gone->tally = &goneCalls;
  auto* quiet = ball->AddComponent<ContactLog>();
  quiet->SetEnabled(false);
  Object::Destroy(gone);
  h.Step();
  EXPECT_GT(quiet->Count("CollisionEnter"), 0);
  EXPECT_EQ(goneCalls, 0);
}

// AddForce acts over the next physics step only: dv = F * 0.02 / m, waiting while frames run no
// step.
TEST_F(PhysicsSceneTest, AddForceActsOverTheNextStepOnly) {
  h.SetFrameSeconds(0.005);
  GameObject* ball = MakeBall("Ball", {0, 5, 0});
  Rigidbody* rb = ball->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0);
  rb->SetMass(2);
  // Right after a step, the next 5 ms frame runs none.
  const long before = World::Get().clock.fixedStepCount;
  while (World::Get().clock.fixedStepCount == before) h.Step();
  const long steps = World::Get().clock.fixedStepCount;
  rb->AddForce(Vector3(100, 0, 0));
  h.Step();
  ASSERT_EQ(World::Get().clock.fixedStepCount, steps);
  EXPECT_EQ(rb->velocity().x, 0) << "the force waits for a step";
  while (World::Get().clock.fixedStepCount == steps) h.Step();
  EXPECT_NEAR(rb->velocity().x, 100 * 0.02f / 2, 1e-4f);
  h.Advance(0.2);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

// Gravity is (0, -9.81, 0); turning a body kinematic zeroes its velocity and it stays put.
TEST_F(PhysicsSceneTest, GravityAndTheKinematicSwitch) {
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  GameObject* ball = MakeBall("Ball", {0, 50, 0});
  Rigidbody* rb = ball->GetComponent<Rigidbody>();
  rb->SetAngularDrag(0);
  const long steps = World::Get().clock.fixedStepCount;
  h.Advance(0.5);
  const long ran = World::Get().clock.fixedStepCount - steps;
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f * ran, 1e-3f);
  rb->SetIsKinematic(true);
  EXPECT_EQ(rb->velocity(), Vector3(0));
  const Vector3 held = ball->transform()->position();
  h.Advance(0.5);
  EXPECT_EQ(ball->transform()->position(), held);
  rb->SetIsKinematic(false);
  h.Step();
  EXPECT_GT(rb->velocity().y, -0.5f) << "it falls again from rest";
}

// A transform written by code reaches physics before the next step: the dynamic body is
// teleported and keeps its velocity.
TEST_F(PhysicsSceneTest, TransformWrittenByCodeTeleportsADynamicBody) {
  GameObject* ball = MakeBall("Ball", {0, 0, 0});
  Rigidbody* rb = ball->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetVelocity({0, 0, 1});
  h.Step(3);
  ball->transform()->SetPosition({10, 0, 0});
  EXPECT_NEAR(rb->position().x, 10, 1e-5f);
  h.Advance(0.5);
  EXPECT_NEAR(ball->transform()->position().x, 10, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 1, 1e-4f);
}

// A body-less collider follows its parent, and rays see it there at once.
TEST_F(PhysicsSceneTest, BodylessCollidersFollowTheirParents) {
  GameObject* parent = GameObject::Create("Shelf");
  GameObject* child = GameObject::Create("Book", parent->transform());
  child->transform()->SetLocalPosition({0, 1, 0});
  child->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 1, -5}, {0, 0, 1}), hit));
  parent->transform()->SetPosition({5, 0, 0});
  EXPECT_FALSE(Physics::Raycast(Ray({0, 1, -5}, {0, 0, 1}), hit));
  ASSERT_TRUE(Physics::Raycast(Ray({5, 1, -5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.gameObject(), child);
  // A scaled parent scales the box (size as stored, before the scale).
  parent->transform()->SetLocalScale({1, 1, 4});
  ASSERT_TRUE(Physics::Raycast(Ray({5, 1, -5}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.point.z, -2, 1e-4f);
  EXPECT_EQ(child->GetComponent<BoxCollider>()->size, Vector3(1));
}

// A kinematic body moved by code pushes a dynamic body it sweeps into.
TEST_F(PhysicsSceneTest, KinematicBodyPushesADynamicOne) {
  MakeFloor();
  GameObject* pusher = GameObject::Create("Pusher");
  pusher->transform()->SetPosition({-3, 0.5f, 0});
  pusher->AddComponent<BoxCollider>();
  pusher->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* ball = MakeBall("Ball", {0, 0.5f, 0});
  auto* log = ball->AddComponent<ContactLog>();
  h.Advance(0.3);
  for (int i = 0; i < 60; ++i) {
    pusher->transform()->Translate({0.05f, 0, 0}, Transform::Space::World);
    h.Step();
  }
  EXPECT_GT(ball->transform()->position().x, 0.3f);
  bool metPusher = false;
  for (const auto& c : log->calls) metPusher |= c.what == "CollisionEnter" && c.other == "Pusher";
  EXPECT_TRUE(metPusher);
}

// A ball on a bouncy material comes back up; its exit call carries the velocity it left with.
TEST_F(PhysicsSceneTest, BouncyBallLeavesWithItsReboundVelocity) {
  GameObject* floor = MakeFloor();
  auto bouncy = std::make_shared<PhysicMaterial>("Bouncy");
  bouncy->bounciness = 1;
  bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
  bouncy->dynamicFriction = bouncy->staticFriction = 0;
  floor->GetComponent<BoxCollider>()->sharedMaterial = bouncy;
  auto* floorLog = floor->AddComponent<ContactLog>();
  GameObject* ball = MakeBall("Ball", {0, 3.5f, 0});
  float peak = 0;
  bool bounced = false;
  for (int i = 0; i < 120; ++i) {
    h.Step();
    if (floorLog->Count("CollisionExit") > 0) bounced = true;
    if (bounced) peak = std::max(peak, ball->transform()->position().y);
  }
  EXPECT_GT(peak, 3.0f);
  const auto* exit = floorLog->First("CollisionExit");
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->contacts, 0);
  EXPECT_GT(exit->relativeVelocity.y, 5) << "the ball's upward velocity, seen from the floor";
}

// A copy of an object has working colliders and a body of its own.
TEST_F(PhysicsSceneTest, InstantiatedCopiesTakePart) {
  MakeFloor();
  GameObject* ball = MakeBall("Ball", {0, 3, 0});
  ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* copy = Object::Instantiate(ball, Vector3(4, 3, 0), Quaternion(1, 0, 0, 0));
  copy->GetComponent<Rigidbody>()->SetIsKinematic(false);
  h.Advance(2.0);
  EXPECT_NEAR(copy->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(ball->transform()->position().y, 3, 1e-5f);
}

// Rays hit trigger colliders too.
TEST_F(PhysicsSceneTest, RaysHitTriggers) {
  MakeFloor();
  GameObject* zone = GameObject::Create("Zone");
  zone->transform()->SetPosition({0, 2, 0});
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.gameObject(), zone);
}

// MovePosition carries a kinematic body there in the next step; its transform follows after it.
TEST_F(PhysicsSceneTest, MovePositionMovesAKinematicBodyInTheNextStep) {
  GameObject* lift = MakeBall("Lift", {0, 0, 0}, true);
  Rigidbody* rb = lift->GetComponent<Rigidbody>();
  rb->MovePosition({0, 2, 0});
  EXPECT_EQ(lift->transform()->position(), Vector3(0));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 2, -5}, {0, 0, 1}), hit)) << "rays see the body where it goes";
  const long steps = World::Get().clock.fixedStepCount;
  while (World::Get().clock.fixedStepCount == steps) h.Step();
  EXPECT_NEAR(lift->transform()->position().y, 2, 1e-5f);
}

// A kinematic body under a moving parent rides along, and meets the triggers on its way.
TEST_F(PhysicsSceneTest, KinematicBodyRidesOnItsParent) {
  GameObject* plane = GameObject::Create("Plane");
  plane->AddComponent<BoxCollider>()->size = {3, 0.2f, 3};
  plane->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* rider = MakeBall("Rider", {0, 0.6f, 0}, true);
  rider->transform()->SetParent(plane->transform());
  GameObject* coin = GameObject::Create("Coin");
  coin->transform()->SetPosition({4, 0.6f, 0});
  coin->AddComponent<SphereCollider>()->isTrigger = true;
  auto* coinLog = coin->AddComponent<ContactLog>();
  for (int i = 0; i < 30; ++i) {
    plane->transform()->Translate({0.2f, 0, 0}, Transform::Space::World);
    h.Step();
  }
  Rigidbody* rb = rider->GetComponent<Rigidbody>();
  EXPECT_NEAR(rb->position().x, 6, 1e-4f);
  EXPECT_NEAR(rider->transform()->position().x, 6, 1e-4f);
  EXPECT_EQ(coinLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(coinLog->First("TriggerEnter")->other, "Rider");
  EXPECT_EQ(coinLog->Count("CollisionEnter"), 0);
}

// A ray against one given collider ignores the others in front of it.
TEST_F(PhysicsSceneTest, RayAgainstOneCollider) {
  GameObject* front = GameObject::Create("Front");
  front->transform()->SetPosition({0, 0, 2});
  front->AddComponent<BoxCollider>();
  GameObject* string = GameObject::Create("String");
  string->transform()->SetPosition({0, 0, 6});
  auto* capsule = string->AddComponent<CapsuleCollider>();
  capsule->direction = 0;
  capsule->height = 4;
  capsule->radius = 0.2f;
  RaycastHit hit;
  ASSERT_TRUE(capsule->Raycast(Ray({1, 0, 0}, {0, 0, 1}), hit, 100));
  EXPECT_EQ(hit.gameObject(), string);
  EXPECT_NEAR(hit.point.z, 5.8f, 1e-4f);
  EXPECT_FALSE(capsule->Raycast(Ray({3, 0, 0}, {0, 0, 1}), hit, 100)) << "past the capsule's end";
}
