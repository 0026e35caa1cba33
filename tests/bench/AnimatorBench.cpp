// The cost of advancing a room's worth of animators for one frame: 50 animators with 4 layers of
// 10 states each, every state a clip that moves and turns two parts, with exit-time cross-fades
// keeping about half the layers blending two states. The goal is under 0.5 ms a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

const char* const kParts[] = {"Body/Head", "Body/Tail", "Body/LegL", "Body/LegR", "Body"};

std::shared_ptr<AnimatorController> BusyController() {
  auto c = std::make_shared<AnimatorController>("Busy");
  c->AddParameter("Mood", AnimatorControllerParameterType::Float);
  for (int l = 0; l < 4; ++l) {
    AnimatorControllerLayer& layer = l == 0 ? c->layer(0) : c->AddLayer("Layer" + std::to_string(l));
    layer.defaultWeight = l == 0 ? 1 : 0.6f;
    for (int s = 0; s < 10; ++s) {
      auto clip = std::make_shared<AnimationClip>("Clip" + std::to_string(s));
      clip->wrapMode = WrapMode::Loop;
      const float a = 0.1f * static_cast<float>(s + 1);
      clip->SetPositionKeys(kParts[l], {{0, {0, 0, 0}}, {0.5f, {a, a, 0}}, {1, {0, 0, 0}}},
                            AnimationCurve::Interpolation::Smooth);
      clip->SetRotationKeys(kParts[l + 1], {{0, {0, 0, 0}}, {0.5f, {0, 30 * a, 0}}, {1, {0, 0, 0}}},
                            AnimationCurve::Interpolation::Smooth);
      AnimatorState& state = layer.AddState("S" + std::to_string(s), clip);
      state.tag = s % 2 ? "Odd" : "Even";
      state.AddTransition("S" + std::to_string((s + 1) % 10)).SetExitTime(0.5f).SetDuration(0.5f);
      state.AddTransition("S0").Greater("Mood", 100);  // tested every frame, never taken
    }
  }
  return c;
}

void BM_FiftyAnimatorsFourLayersTenStates(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  engine::testing::Harness h;
  auto controller = BusyController();
  SceneRegistry::Register("AnimatorBench", [controller] {
    for (int i = 0; i < 50; ++i) {
      auto* pet = GameObject::Create("Pet" + std::to_string(i));
      auto* body = GameObject::Create("Body", pet->transform());
      for (const char* part : {"Head", "Tail", "LegL", "LegR"}) GameObject::Create(part, body->transform());
      pet->AddComponent<Animator>(controller);
    }
  });
  h.Load("AnimatorBench");
  h.Step(30);  // bound, and some layers mid-fade
  AnimationSystem& system = h.world().GetSystem<AnimationSystem>();
  for (auto _ : state) system.AfterUpdate();  // one frame's advance of every animator (1/60 s)
  SceneRegistry::Clear();
}
BENCHMARK(BM_FiftyAnimatorsFourLayersTenStates)->Unit(benchmark::kMicrosecond);

}  // namespace
