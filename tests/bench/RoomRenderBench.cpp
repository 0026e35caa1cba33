// The whole drawn frame of the real living room at 480 × 800 through whatever GL this machine
// has (Mesa's software renderer on a machine without a GPU), with its floor reflection and with
// the reflection switched off. The goal is 60 frames a second with the reflection.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Decoration/PlanarReflectionManager.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Prefs.h"

namespace {

using namespace engine;

void BM_RenderLivingRoom(benchmark::State& state) {
  const bool reflection = state.range(0) != 0;
  // Each run is a new process to the game: its kept objects are made again.
  StaticResets::ResetAll();
  Log::SetStderrEnabled(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  content::Install();
  auto dir = std::filesystem::temp_directory_path() / "pethome-room-render-bench";
  std::filesystem::remove_all(dir);
  SdlPlatformOptions o;
  o.width = 480;
  o.height = 800;
  o.hidden = true;
  o.vsync = false;
  o.fixedFrameSeconds = 1.0 / 60;
  auto platform = std::make_unique<SdlPlatform>(o);
  if (!platform->HasGraphics()) {
    state.SkipWithError("no GL context can be made here");
    return;
  }
  SdlPlatform* p = platform.get();
  EngineOptions eo;
  eo.dataDir = dir;
  eo.builtInContentDir = content::SourceDir();
  Engine engine(std::move(platform), eo);
  Prefs::SetInt("GameData_Is_Load_Name", 1);
  Prefs::SetInt("GuideDrag", 1);
  if (!content::StartAt("IndoorScene")) {
    state.SkipWithError("the living room cannot start");
    return;
  }
  for (int i = 0; i < 30; ++i) engine.Frame();
  if (!reflection)
    if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
      if (auto* mirror = cam->GetComponent<PlanarReflectionManager>()) mirror->SetEnabled(false);
  uint8_t pixel[4];
  for (auto _ : state) {
    p->PumpEvents();
    engine.world().Frame(p->FrameSeconds());
    Graphics::ReadTargetPixels(240, 400, 1, 1, pixel);
    p->EndFrame(-1);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(reflection ? "with the floor reflection" : "without the floor reflection");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_RenderLivingRoom)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
