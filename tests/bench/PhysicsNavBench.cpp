// What a player feels of physics and navigation: a frame of a room full of walking agents, and of
// a rain of bodies onto a floor. Each should cost well under 2 ms.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// Walks to a new random point of the room whenever it gets where it was going.
class Wanderer : public Behaviour {
 public:
  uint32_t seed = 1;
  void Update() override {
    auto* agent = GetComponent<NavMeshAgent>();
    // An agent without a path falls through as well, so a destination that led to no path is
    // replaced on the next Update.
    if (agent->hasPath() && agent->remainingDistance() > 0.1f) return;
    // Unsigned arithmetic wraps, so the sequence is well defined and the same in every run. The
    // remainder gives -9 to 8.99 in steps of 0.01: seed 1 becomes 1015568748, whose remainder is
    // 1548, so x is 6.48.
    seed = seed * 1664525u + 1013904223u;
    float x = static_cast<float>(seed % 1800) / 100.0f - 9;
    seed = seed * 1664525u + 1013904223u;
    float z = static_cast<float>(seed % 1800) / 100.0f - 9;
    agent->SetDestination({x, 0, z});
  }
};

void BuildAgentRoom() {
  GameObject* floor = GameObject::Create("Floor");
  // Half of the 0.2 height above the centre at -0.1 puts the walking surface at y = 0, where the
  // agents and their destinations are.
  floor->transform()->SetPosition({0, -0.1f, 0});
  floor->transform()->SetLocalScale({20, 0.2f, 20});
  floor->AddComponent<BoxCollider>();
  auto* surface = GameObject::Create("Room")->AddComponent<NavMeshSurface>();
  surface->walkableObjects.push_back(floor);
  surface->settings.agentRadius = 0.3f;
  surface->settings.agentHeight = 1;
  for (int i = 0; i < 10; ++i) {
    GameObject* block = GameObject::Create("Furniture");
    // Two rows of five: i = 7 is column 2 of the second row, at x = 0 and z = 4. A height of 1
    // centred at 0.5 stands on the floor.
    block->transform()->SetPosition({-7.5f + (i % 5) * 3.75f, 0.5f, i < 5 ? -4.0f : 4.0f});
    block->AddComponent<BoxCollider>()->size = {1.5f, 1, 1.5f};
    surface->obstacleObjects.push_back(block);
  }
  // The floor, the obstacles and the agent's size must be set before this, and the agents are made
  // after it so that they have a mesh to stand on.
  surface->BuildNavMesh();
  for (int i = 0; i < 100; ++i) {
    GameObject* pet = GameObject::Create("Pet");
    // A 10 by 10 grid, 2 apart, from -9 to 9: i = 37 starts at x = 5, z = -3.
    pet->transform()->SetPosition({-9.0f + (i % 10) * 2, 0, -9.0f + (i / 10) * 2});
    auto* agent = pet->AddComponent<NavMeshAgent>();
    agent->SetSpeed(2);
    agent->SetAcceleration(5);
    // Different seeds send the agents to different points; with the default of 1 they would all
    // share one sequence of destinations.
    pet->AddComponent<Wanderer>()->seed = static_cast<uint32_t>(i * 7919 + 1);
  }
}

void BM_HundredAgentsInARoom(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  SceneRegistry::Register("BenchAgents", BuildAgentRoom);
  engine::testing::Harness h;
  h.Load("BenchAgents");
  h.Step(30);
  for (auto _ : state) h.Step();
  // Each comparison adds 0 or 1, so this counts the agents with a nonzero velocity after the last
  // frame, a sign that the timed frames had walking in them.
  int moving = 0;
  for (NavMeshAgent* a : Object::FindObjectsOfType<NavMeshAgent>()) moving += Magnitude(a->velocity()) > 0;
  state.counters["moving"] = moving;
  state.SetLabel("20 x 20 room, 10 obstacles, 100 agents, per frame");
}
BENCHMARK(BM_HundredAgentsInARoom)->Unit(benchmark::kMicrosecond);

void BuildRain() {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->transform()->SetLocalScale({40, 1, 40});
  floor->AddComponent<BoxCollider>();
  for (int i = 0; i < 100; ++i) {
    GameObject* ball = GameObject::Create("Ball");
    // Start heights run from 1 to 7, so the balls land at different times: i = 48 starts at (7, 7,
    // -1).
    ball->transform()->SetPosition({-9.0f + (i % 10) * 2, 1.0f + (i % 7), -9.0f + (i / 10) * 2});
    ball->AddComponent<SphereCollider>()->radius = 0.4f;
    ball->AddComponent<Rigidbody>();
  }
}

void BM_HundredBodiesFalling(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  SceneRegistry::Register("BenchRain", BuildRain);
  engine::testing::Harness h;
  h.Load("BenchRain");
  int frame = 0;
  for (auto _ : state) {
    h.Step();
    // Every two seconds the rain starts again.
    if (++frame % 120 == 0) {
      // Rebuilding the scene is kept off the clock, and without the restart a long run would
      // mostly time balls that have already landed.
      state.PauseTiming();
      h.Load("BenchRain");
      state.ResumeTiming();
    }
  }
  state.SetLabel("100 bodies onto a floor, per frame");
}
BENCHMARK(BM_HundredBodiesFalling)->Unit(benchmark::kMicrosecond);

}  // namespace
