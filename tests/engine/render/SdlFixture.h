#pragma once
// The engine on the SDL platform for tests: a hidden window on the offscreen video driver (no
// display needed), a steady 1/60 s frame without waiting, and a temporary data folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

namespace rendertest {

class SdlEngine {
 public:
  explicit SdlEngine(int width = 200, int height = 200) {
    // Tests never open a window on the desktop.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("pethome-sdl-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    engine::SdlPlatformOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    o.fixedFrameSeconds = 1.0 / 60.0;
    auto p = std::make_unique<engine::SdlPlatform>(o);
    platform_ = p.get();
    engine::EngineOptions eo;
    eo.dataDir = dir_;
    engine_ = std::make_unique<engine::Engine>(std::move(p), eo);
  }
  ~SdlEngine() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  bool windowOk() const { return platform_->ok(); }
  bool graphicsOk() const { return platform_->HasGraphics(); }
  engine::Engine& engine() { return *engine_; }
  engine::SdlPlatform& platform() { return *platform_; }
  const std::filesystem::path& dir() const { return dir_; }

  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    engine_->Frame();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
  }
  // One frame, and the screen as it drew it (read before the frame is shown).
  std::shared_ptr<engine::Texture2D> FrameAndCapture() {
    platform_->PumpEvents();
    engine_->world().Frame(platform_->FrameSeconds());
    auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    platform_->EndFrame(-1);
    return shot;
  }

 private:
  std::filesystem::path dir_;
  engine::SdlPlatform* platform_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace rendertest
