/*
 * Runs an engine on a headless platform so that a test can drive it frame by frame with a manual
 * clock and queued input. Single input calls only queue events, which wait for a later Step;
 * combined gestures such as Tap step by themselves. Setup changes process-wide state such as the
 * clock source, so two harnesses must not overlap in time.
 */
#include "engine/testing/Harness.h"

#include <atomic>
#include <cmath>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"

namespace engine::testing {
namespace {

std::function<void()>& ContentInstaller() {
  static std::function<void()> install;
  return install;
}

std::filesystem::path& ContentDir() {
  static std::filesystem::path dir;
  return dir;
}

std::filesystem::path MakeTempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto dir = base / ("pethome-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::error_code ec;
    // create_directory returns false for a folder that already exists, so only one made by this
    // call is accepted and two tests cannot end up sharing it.
    if (std::filesystem::create_directory(dir, ec)) return dir;
  }
  return base / "pethome-test-fallback";
}

}  // namespace

void Harness::SetContent(std::function<void()> install, std::filesystem::path contentDir) {
  ContentInstaller() = std::move(install);
  ContentDir() = std::move(contentDir);
}

Harness::Harness(HarnessOptions options) {
  // Each harness is a fresh process: statics a previous test left behind go back to their start.
  StaticResets::ResetAll();
  Random::ClearScript();
  log_ = std::make_unique<LogCapture>();
  if (options.dataDir.empty()) {
    dataDir_ = MakeTempDir();
    ownsDataDir_ = true;
  } else {
    dataDir_ = options.dataDir;
  }
  clock_ = std::make_shared<ManualClock>();
  clock_->SetLocal(2026, 12, 27, 12, 0, 0);
  WallClock::SetSource(clock_);
  // An installer in the options replaces the shared one. It runs after the static resets, which
  // could otherwise undo its work, and before the engine is built.
  auto install = options.content ? options.content : ContentInstaller();
  if (install) install();
  auto platform = std::make_unique<HeadlessPlatform>();
  // The engine takes ownership below, so this pointer is valid only while engine_ lives.
  platform_ = platform.get();
  EngineOptions eo;
  eo.dataDir = dataDir_;
  eo.builtInContentDir = ContentDir();
  engine_ = std::make_unique<Engine>(std::move(platform), eo);
}

Harness::~Harness() {
  // The engine goes first, while its clock and data folder still exist; some systems also refuse
  // to delete files that are still open.
  engine_.reset();
  WallClock::SetSource(nullptr);
  // A folder given in the options is kept, so a later harness can start from the same saved data.
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

World& Harness::world() { return engine_->world(); }
HeadlessPlatform& Harness::platform() { return *platform_; }
PrefsStore& Harness::Prefs() { return engine_->prefs(); }

void Harness::Load(const std::string& scene) {
  SceneManager::LoadScene(scene);
  Step();
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Frame();
}

void Harness::Advance(double seconds) {
  double dt = platform_->frameSeconds();
  // Rounds up, so 2.5 frames' worth of time runs 3. The small subtraction absorbs division noise:
  // 3.0000000000000004 gives 3 frames, not 4.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  Step(std::max(frames, 0));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  double dt = platform_->frameSeconds();
  int frames = static_cast<int>(std::ceil(maxSeconds / dt));
  // The condition is checked before each frame and once after the last, so one that already holds
  // runs no frame.
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

void Harness::SetFrameSeconds(double seconds) { platform_->SetFrameSeconds(seconds); }

void Harness::Press(Vector2 p, int finger) { Input::QueuePointerDown(finger, p); }
void Harness::Move(Vector2 p, int finger) { Input::QueuePointerMove(finger, p); }
void Harness::Release(Vector2 p, int finger) { Input::QueuePointerUp(finger, p); }

void Harness::Tap(Vector2 p, int finger) {
  Press(p, finger);
  Step();
  Release(p, finger);
  Step();
}

void Harness::Drag(Vector2 from, Vector2 to, int frames, int finger) {
  Press(from, finger);
  Step();
  frames = std::max(frames, 1);
  for (int i = 1; i <= frames; ++i) {
    // With 4 frames the moves land at 1/4, 1/2, 3/4 and the end point, and the whole drag takes 6
    // frames with the press and release.
    Move(from + (to - from) * (static_cast<float>(i) / frames), finger);
    Step();
  }
  Release(to, finger);
  Step();
}

void Harness::KeyDown(KeyCode key) { Input::QueueKey(key, true); }
void Harness::KeyUp(KeyCode key) { Input::QueueKey(key, false); }

void Harness::PressKey(KeyCode key) {
  KeyDown(key);
  Step();
  KeyUp(key);
  Step();
}

void Harness::Type(const std::string& text) {
  Input::QueueText(text);
  Step();
}

GameObject* Harness::Find(const std::string& path) const {
  std::string_view p = path;
  if (!p.empty() && p.front() == '/') p.remove_prefix(1);
  size_t slash = p.find('/');
  std::string_view root = p.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
  for (GameObject* go : engine_->world().LoadedObjects()) {
    if (go->transform()->parent() || go->name != root) continue;
    if (rest.empty()) return go;
    // Several roots may share a name, so one without the wanted child does not end the search.
    if (Transform* t = go->transform()->Find(rest)) return t->gameObject();
  }
  return nullptr;
}

// The harness keeps its clock and data folder; the constructor's steps, the content install among
// them, are not repeated here.
void Harness::Restart() { engine_->Restart(); }

}  // namespace engine::testing
