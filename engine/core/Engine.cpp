/*
 * Owns the platform, the preference store and the World, and drives them frame by frame. The
 * constructor prepares the data folder, content roots and clock once; StartWorld and StopWorld
 * then bracket each World's life, and Restart runs one after the other on the same platform.
 */
#include "engine/core/Engine.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"
#include "engine/time/WallClock.h"

namespace engine {

Engine::Engine(std::unique_ptr<Platform> platform, EngineOptions options)
    : platform_(std::move(platform)), options_(std::move(options)) {
  dataDir_ = options_.dataDir ? *options_.dataDir : platform_->DefaultDataDir();
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) Log::Error(Cat("Cannot make the data folder ", dataDir_.string(), ": ", ec.message()));
  Resources::SetContentRoots(
      Resources::DefaultContentRoots(platform_->ExecutableDir(), options_.contentDir, options_.builtInContentDir));
  // Which copy of the content a run reads (an installed game its own, beside its folder).
  std::string roots;
  for (const auto& root : Resources::ContentRoots()) roots += (roots.empty() ? "" : ", ") + root.string();
  Log::Info(Cat("[resources] content from ", roots.empty() ? std::string("nowhere") : roots));
  // A clock source set beforehand is kept.
  if (!WallClock::Source()) WallClock::SetSource(platform_->SystemClock());
  StartWorld();
}

Engine::~Engine() { StopWorld(); }

void Engine::StartWorld() {
  prefs_ = std::make_unique<PrefsStore>();
  // The store is opened and published before the World is made, so it is there for whatever the
  // World runs.
  prefs_->Open(dataDir_);
  Prefs::SetStore(prefs_.get());
  Input::Reset();
  MainQueue::Clear();
  world_ = std::make_unique<World>(platform_.get());
}

void Engine::StopWorld() {
  // The World goes first, while the preference store is still set, so code running during its
  // teardown can still reach it.
  world_.reset();
  MainQueue::Clear();
  Prefs::SetStore(nullptr);
  if (prefs_) prefs_->Close();
  prefs_.reset();
}

bool Engine::Frame() {
  // The quit answer is only returned at the end, so the frame in which the platform asks to quit
  // still runs in full.
  bool running = platform_->PumpEvents();
  world_->Frame(platform_->FrameSeconds());
  platform_->EndFrame(world_->clock.targetFrameRate);
  return running;
}

void Engine::Run(long maxFrames) {
  for (long n = 0; maxFrames < 0 || n < maxFrames; ++n)
    if (!Frame()) break;
}

void Engine::Restart() {
  StopWorld();
  // Statics are reset between the two worlds, after the old one's teardown could last touch them
  // and before the new one reads them.
  StaticResets::ResetAll();
  Random::ClearScript();
  StartWorld();
}

}  // namespace engine
