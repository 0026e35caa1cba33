// The cost of one living-room frame with the pet walking on the navigation mesh: its touch gate,
// state update and turn, the agent, its animator with the walk cycle, the room camera and the
// needs' controller. The goal is under 0.5 ms a frame.

#include <benchmark/benchmark.h>

#include "../scenes/PetRoom.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"

namespace {

void BM_LivingRoomFrameWithThePetWalking(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  content::Install();
  engine::testing::Harness h;
  engine::SceneRegistry::Register("PetBench", [] { pettest::BuildRoom({}); });
  h.Load("PetBench");
  h.Step(120);
  PetControl* pet = PetControl::Instance.get();
  const engine::Vector3 ends[2] = {{-12, 0.1f, -4}, {3, 0.1f, 0}};
  int leg = 0;
  for (auto _ : state) {
    if (pet->CurrentState != PetControl::PetState::Move) pet->Enter_Move(ends[leg++ % 2], 0);
    h.Step();
  }
}
BENCHMARK(BM_LivingRoomFrameWithThePetWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
