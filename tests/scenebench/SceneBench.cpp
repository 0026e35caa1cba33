// What a player feels of each scene of the game, one process per measurement so that "cold"
// means the first build of a process (scripts/bench runs it once per scene and prints the table):
//   pethome_scenebench --list              the game's scenes, one a line
//   pethome_scenebench --rendered NAME     cold, new world, warm, frame ms, allocations, peak RSS
//   pethome_scenebench --headless NAME     a steady frame's update headless, peak RSS
//   pethome_scenebench --startup NAME      process start to the room's first drawn frame, NAME saved
// Each prints one line of tab-separated "key=value" fields. Every run uses a fresh data folder,
// the capture's fixed clock (1/60 s a frame, the loop never waits), the wall clock standing still,
// and the software renderer at 480 x 800 where it draws.

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "content/Content.h"
#include "content/scenes/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/time/WallClock.h"

namespace {

std::atomic<long> g_allocations{0};

using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

std::filesystem::path TempDataDir() {
  auto dir = std::filesystem::temp_directory_path() / ("pethome-scenebench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

void StandStill() {
  auto clock = std::make_shared<engine::ManualClock>();
  clock->SetLocal(2026, 6, 1, 12);
  engine::WallClock::SetSource(clock);
}

std::unique_ptr<engine::SdlPlatform> Window() {
  engine::SdlPlatformOptions o;
  o.width = 480;
  o.height = 800;
  o.hidden = true;
  o.vsync = false;
  o.fixedFrameSeconds = 1.0 / 60;
  auto p = std::make_unique<engine::SdlPlatform>(o);
  if (!p->HasGraphics()) return nullptr;
  return p;
}

// Waits for the GL to finish the frame, so that a time is the whole frame's.
void Finish() {
  uint8_t pixel[4];
  engine::Graphics::ReadTargetPixels(240, 400, 1, 1, pixel);
}

// From the request to the end of the scene's first drawn frame (its Start calls and first render).
double TimedLoad(engine::Engine& engine, const std::string& scene, bool drawn) {
  const auto t = Clock::now();
  content::StartAt(scene);
  engine.Frame();
  engine.Frame();
  if (drawn) Finish();
  return MsSince(t);
}

int Rendered(const std::string& scene) {
  auto platform = Window();
  if (!platform) {
    std::cout << "error=no GL context\n";
    return 1;
  }
  const auto dir = TempDataDir();
  engine::EngineOptions eo;
  eo.dataDir = dir;
  eo.builtInContentDir = content::SourceDir();
  engine::Engine engine(std::move(platform), eo);
  const double cold = TimedLoad(engine, scene, true);
  // A busy frame: the scene settled (the pet walked in, the bars shown), then 300 frames.
  engine.Run(120);
  Finish();
  const long before = g_allocations.load();
  constexpr int kFrames = 300;
  const auto t = Clock::now();
  for (int i = 0; i < kFrames; ++i) engine.Frame();
  Finish();
  const double frame = MsSince(t) / kFrames;
  const double allocations = static_cast<double>(g_allocations.load() - before) / kFrames;
  const double warm = TimedLoad(engine, scene, true);
  engine.Restart();
  const double fresh = TimedLoad(engine, scene, true);
  std::printf("cold=%.1f\tworld=%.1f\twarm=%.1f\tframe=%.2f\tallocs=%.0f\tpeak=%.0f\n", cold, fresh, warm, frame,
              allocations, PeakMb());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}

int Headless(const std::string& scene) {
  const auto dir = TempDataDir();
  engine::EngineOptions eo;
  eo.dataDir = dir;
  eo.builtInContentDir = content::SourceDir();
  auto platform = std::make_unique<engine::HeadlessPlatform>();
  platform->SetScreen({480, 800});
  engine::Engine engine(std::move(platform), eo);
  TimedLoad(engine, scene, false);
  engine.Run(120);
  constexpr int kFrames = 1200;
  const auto t = Clock::now();
  for (int i = 0; i < kFrames; ++i) engine.Frame();
  const double frame = MsSince(t) / kFrames;
  std::printf("update=%.3f\tpeak=%.0f\n", frame, PeakMb());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}

// The game started as a player starts it, with `room` saved as the current one: the splash, the
// loading bar, the room. On the fixed clock the splash's and the bar's waits cost only the frames
// they draw; the longest frame is the start-up's worst hitch.
int Startup(const std::string& room) {
  auto platform = Window();
  if (!platform) {
    std::cout << "error=no GL context\n";
    return 1;
  }
  const auto dir = TempDataDir();
  engine::EngineOptions eo;
  eo.dataDir = dir;
  eo.builtInContentDir = content::SourceDir();
  {
    // The room saved as the player's current one by a run before; it builds nothing.
    engine::Engine before(std::make_unique<engine::HeadlessPlatform>(), eo);
    content::StartAt(room);
  }
  engine::StaticResets::ResetAll();
  engine::Engine engine(std::move(platform), eo);
  const auto t = Clock::now();
  content::StartAt(content::FirstScene());
  double longest = 0;
  int frames = 0;
  bool inRoom = false;
  for (; frames < 2000; ++frames) {
    const auto f = Clock::now();
    engine.Frame();
    Finish();
    longest = std::max(longest, MsSince(f));
    if (inRoom) break;  // the room's first frame is drawn
    const std::string& active = engine::SceneManager::ActiveSceneName();
    inRoom = active == room;
    // Not a room the game can start in: the start-up went elsewhere.
    if (!inRoom && !active.empty() && active != "Splash" && active != "Loading") break;
  }
  const double total = MsSince(t);
  // The frames themselves: 1/60 s each on a phone, which the fixed clock does not wait for.
  std::printf("startup=%.0f\tframes=%d\tlongest=%.0f\tprocess=%.0f\n", total, frames, longest, MsSince(g_processStart));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return inRoom ? 0 : 1;
}

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: pethome_scenebench --list | --rendered NAME | --headless NAME | --startup NAME\n";
    return 2;
  }
  engine::Log::SetStderrEnabled(false);
  const std::string mode = argv[1];
  if (mode == "--list") {
    // Registered alone, the game's own list is what the registry then holds.
    content::RegisterGameScenes();
    for (const std::string& name : engine::SceneRegistry::Names()) std::cout << name << "\n";
    return 0;
  }
  if (argc < 3) return 2;
  content::Install();
  const std::string scene = argv[2];
  if (!engine::SceneRegistry::Has(scene)) {
    std::cerr << "pethome_scenebench: there is no scene \"" << scene << "\"\n";
    return 2;
  }
  StandStill();
  if (mode == "--rendered") return Rendered(scene);
  if (mode == "--headless") return Headless(scene);
  if (mode == "--startup") return Startup(scene);
  return 2;
}
