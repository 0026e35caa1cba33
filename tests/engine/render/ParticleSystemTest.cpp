#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  auto* ps = go->AddComponent<ParticleSystem>();
  return ps;
}
}  // namespace

// A playing system emits at its rate on game time; Stop ends emission and the particles die
// at the end of their lifetime.
TEST(ParticleSystem, EmitsAtItsRateAndStopLetsParticlesFinish) {
  engine::testing::Harness h;
  ParticleSystem* ps = MakeSystem("Puff");
  ps->emissionRate = 30;
  ps->startLifetime = 0.5f;
  EXPECT_TRUE(ps->isPlaying());  // playOnAwake
  h.Advance(1.0);
  EXPECT_NEAR(ps->particleCount(), 15, 2);  // half a second's worth is alive
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0);
  h.Advance(0.6);
  EXPECT_EQ(ps->particleCount(), 0);
}

// Emit(n) adds n particles at once even when stopped; Clear removes them; the cap holds.
TEST(ParticleSystem, EmitClearAndCap) {
  engine::testing::Harness h;
  ParticleSystem* ps = MakeSystem("Burst");
  ps->playOnAwake = false;
  ps->Stop(true, true);
  ps->maxParticles = 20;
  ps->Emit(30);
  EXPECT_EQ(ps->particleCount(), 20);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 5);
}

// Play and Stop reach the child systems unless told otherwise.
TEST(ParticleSystem, ChildSystemsFollow) {
  engine::testing::Harness h;
  ParticleSystem* parent = MakeSystem("Parent");
  ParticleSystem* child = MakeSystem("Child", parent->transform());
  parent->Stop();
  EXPECT_TRUE(child->isStopped());
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isStopped());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
}

// A system that does not loop stops emitting after its duration and stops playing once its
// last particle has died; bursts come at their time.
TEST(ParticleSystem, OneShotWithBurst) {
  engine::testing::Harness h;
  ParticleSystem* ps = MakeSystem("Once");
  ps->loop = false;
  ps->duration = 0.5f;
  ps->emissionRate = 0;
  ps->startLifetime = 0.3f;
  ps->bursts = {{0.1f, 12}};
  ps->Stop(true, true);
  ps->Play();
  h.Step(3);  // 0.05 s
  EXPECT_EQ(ps->particleCount(), 0);
  h.Step(4);  // past 0.1 s
  EXPECT_EQ(ps->particleCount(), 12);
  EXPECT_TRUE(ps->isPlaying());
  h.Advance(1.0);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

// Gravity pulls particles down; deactivating the object clears them.
TEST(ParticleSystem, GravityAndDeactivation) {
  engine::testing::Harness h;
  ParticleSystem* ps = MakeSystem("Fall");
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->shapeRadius = 0;
  ps->startLifetime = 5;
  ps->playOnAwake = false;
  ps->Stop(true, true);
  ps->Emit(1);
  h.Advance(0.5);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_LT(ps->particles()[0].position.y, -1.0f);
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
}
