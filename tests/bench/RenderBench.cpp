// What a player feels of the renderer: frames per second of a room-sized scene of 200 lit
// primitives at 480 x 800 on whatever GL this machine has (Mesa's software renderer in CI),
// and what the same frame costs headless, where only the view test runs.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

void BuildPrimitiveRoom() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  cam->transform()->SetPosition({0, 10, -13});
  cam->transform()->SetEulerAngles({35, 0, 0});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform()->SetEulerAngles({50, -30, 0});
  const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                 PrimitiveType::Cylinder};
  for (int i = 0; i < 200; ++i) {
    GameObject* go = Primitives::CreateObject(kinds[i % 4]);
    // Ten columns centred on x = 0 and twenty rows going away from the camera: i = 57 lands at x =
    // 2.5, z = 5.
    go->transform()->SetPosition({(i % 10) - 4.5f, 0.5f, static_cast<float>(i / 10)});
    go->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
    float hue = static_cast<float>(i) / 200;
    // Each object gets its own colour; i = 100 has hue 0.5 and so (0.75, 0.6, 0.55).
    go->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.5f + 0.5f * hue, 0.8f - 0.4f * hue, 0.4f + 0.3f * hue));
  }
}

void BM_RenderPrimitiveRoom(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  // The last argument of 0 keeps a driver already chosen in the environment. This has to come
  // before the platform is made, as SDL reads the variable when its video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SceneRegistry::Register("BenchPrimitiveRoom", BuildPrimitiveRoom);
  auto dir = std::filesystem::temp_directory_path() / "pethome-render-bench";
  SdlPlatformOptions o;
  o.width = 480;
  o.height = 800;
  o.hidden = true;
  // Waiting for the display would cap the frame rate and hide the real cost.
  o.vsync = false;
  o.fixedFrameSeconds = 1.0 / 60;
  auto platform = std::make_unique<SdlPlatform>(o);
  if (!platform->HasGraphics()) {
    state.SkipWithError("no GL context can be made here");
    return;
  }
  // The engine takes ownership of the platform below, so the plain pointer is taken before the
  // move and is good only while the engine lives.
  SdlPlatform* p = platform.get();
  EngineOptions eo;
  eo.dataDir = dir;
  Engine engine(std::move(platform), eo);
  SceneManager::LoadScene("BenchPrimitiveRoom");
  // Two untimed frames keep the work of the first ones out of the result.
  engine.Frame();
  engine.Frame();
  uint8_t pixel[4];
  RenderStats last;
  for (auto _ : state) {
    // The steps of a frame are written out here so that the pixel can be read after drawing and
    // before the frame ends.
    p->PumpEvents();
    engine.world().Frame(p->FrameSeconds());
    // Reading a pixel waits for the frame to be drawn, so the time is the whole frame's.
    Graphics::ReadTargetPixels(240, 400, 1, 1, pixel);
    p->EndFrame(-1);
    last = engine.world().GetSystem<RenderSystem>().stats();
  }
  // The rate divides the iterations by the measured time: 120 frames in 2 s report 60.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["renderers"] = last.renderersSeen;
  state.counters["draws"] = last.drawCalls;
  // Also a check: 201 draw calls for 200 renderers would turn the result into an error.
  if (last.drawCalls > last.renderersSeen) state.SkipWithError("more than one draw call per renderer");
  state.SetLabel("200 lit primitives at 480x800");
  // With an error code, a failed removal is ignored instead of throwing.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
// Wall time is used because drawing may happen on the GPU or on other threads, which this thread's
// CPU time would miss.
BENCHMARK(BM_RenderPrimitiveRoom)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_HeadlessViewTest(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  SceneRegistry::Register("BenchPrimitiveRoom", BuildPrimitiveRoom);
  engine::testing::Harness h;
  h.Load("BenchPrimitiveRoom");
  // One untimed frame first, as in the drawn version, so the loop times only settled frames.
  h.Step();
  for (auto _ : state) h.Step();
  state.SetLabel("the same room headless");
}
BENCHMARK(BM_HeadlessViewTest)->Unit(benchmark::kMicrosecond);

}  // namespace
