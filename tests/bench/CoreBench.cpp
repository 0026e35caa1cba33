// What a player feels of the engine core: the cost of a frame in a busy scene and of building one.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/time/Routine.h"

namespace {

// A light load for each child: one addition in Update and a routine that mostly waits, so the
// frame time is chiefly the engine's own cost of calling and scheduling them.
class Busy : public engine::Behaviour {
 public:
  float t = 0;
  void Update() override { t += 0.016f; }
  engine::Routine Tick() {
    // Never returns, so every routine is still waiting when the timed frames run.
    for (;;) co_await engine::WaitForSeconds{0.1f};
  }
  void Start() override { StartRoutine("tick", Tick()); }
};

void BuildBusyScene() {
  // 200 roots with 10 children each give the 2000 behaviours of the label.
  for (int i = 0; i < 200; ++i) {
    auto* root = engine::GameObject::Create("Root");
    for (int j = 0; j < 10; ++j) engine::GameObject::Create("Child", root->transform())->AddComponent<Busy>();
  }
}

void BM_FrameOfABusyScene(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::SceneRegistry::Register("BenchBusy", BuildBusyScene);
  engine::testing::Harness h;
  h.Load("BenchBusy");
  // An untimed frame keeps first-frame work out of the measurement.
  h.Step();
  for (auto _ : state) h.Step();
  state.SetLabel("2000 behaviours, 2000 routines");
}
BENCHMARK(BM_FrameOfABusyScene)->Unit(benchmark::kMicrosecond);

void BM_SceneBuild(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::SceneRegistry::Register("BenchBusy", BuildBusyScene);
  engine::testing::Harness h;
  // Only loading is timed, since no Step runs here.
  for (auto _ : state) h.Load("BenchBusy");
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace

