// The interface's cost in a busy room: a HUD of 300 widgets (sprites, labels, buttons on four
// panels). The rooms ask the hit test several times a frame (camera, pet, dispatcher, doors),
// and the renderer asks for the draw list once. Goals: a hit test under 0.1 ms, the draw list
// under 1 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "content/ui/InterfaceLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"

namespace {

using namespace engine;

void BuildBusyHud() {
  GameObject* root = UIFactory::Root();
  for (int p = 0; p < 4; ++p) {
    UIPanel* panel = UIFactory::Panel(root, "Panel" + std::to_string(p), p);
    for (int i = 0; i < 25; ++i) {
      Vector2 at{-200.0f + 16 * i, -350.0f + 180 * p};
      UIFactory::Sprite(panel->gameObject(), "Icon" + std::to_string(i), "coin", at, {48, 48});
      UIFactory::Label(panel->gameObject(), "Count" + std::to_string(i), std::to_string(i * 37), at + Vector2(0, 40));
      UIFactory::Button(panel->gameObject(), "Button" + std::to_string(i), at + Vector2(0, 90), {64, 40});
    }
  }
}

class InterfaceFixture {
 public:
  InterfaceFixture() {
    content::InstallInterfaceLook();  // the game's atlas, where "coin" lives
    SceneRegistry::Register("BusyHud", BuildBusyHud);
    h.Load("BusyHud");
    h.Step();
  }
  ~InterfaceFixture() { SceneRegistry::Clear(); }
  engine::testing::Harness h;
};

void HitTestOverBusyHud(benchmark::State& state) {
  InterfaceFixture f;
  float x = 0;
  for (auto _ : state) {
    x = x > 440 ? 0 : x + 7;
    benchmark::DoNotOptimize(UICamera::Raycast({x, 375}));
  }
}
BENCHMARK(HitTestOverBusyHud)->Unit(benchmark::kMicrosecond);

void DrawListOfBusyHud(benchmark::State& state) {
  InterfaceFixture f;
  UiSystem& ui = f.h.world().GetSystem<UiSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(ui.BuildDrawList().vertices().size());
}
BENCHMARK(DrawListOfBusyHud)->Unit(benchmark::kMicrosecond);

}  // namespace
